/*
 * Draws the program icon and the hand pointer, each 32 x 32, from character layouts held in the
 * code. The icon is painted as overlapping rectangles on cyan, which stays visible around the
 * cells; the pointer is copied pixel by pixel, with handColour turning each character into a
 * palette colour.
 */
#include "Draw.h"
#include "Palette.h"
#include "Pictures.h"

#include <stdexcept>

namespace {

// A crossword of white cells in a 5 x 5 layout, one character per cell: 'o' a cell,
// '.' none; cells are 6 pixels apart and share their black lines.
constexpr const char* IconCells[5] = {
    ".o...", "ooooo", ".o.o.", ".oooo", ".o.o.",
};
constexpr int IconPitch = 6;
// Five cells from 1 reach 1 + 5 * 6 = 31, the last pixel column and row, so a larger origin or
// pitch would cut off the outer lines.
constexpr int IconOrigin = 1;

// The hand pointer, one character per pixel: K black, W white, G grey, B blue,
// D dark blue, '.' transparent. The forefinger's tip is the hot spot (12, 1).
constexpr const char* Hand[32] = {
    "................................", "...........KKKK.................",
    "..........KWWWWK................", "..........KWWWGK................",
    "..........KWWWGK................", "..........KWWWGK................",
    "..........KWWWGK................", "..........KWWWGKKKK.............",
    "..........KWWWGKWWGKKKK.........", "..........KWWWGKWWWKWWGKK.......",
    "..........KWWWGKWWWKWWWKWK......", ".......KK.KWWWGKWWWKWWWKWWK.....",
    "......KWWKKWWWWGWWWGWWWGWGK.....", "......KWWWKWWWWWWWWWWWWWWGK.....",
    "......KWWWWKWWWWWWWWWWWWWGK.....", ".......KWWWWWWWWWWWWWWWWWGK.....",
    ".......KWWWWWWWWWWWWWWWWWGK.....", "........KWWWWWWWWWWWWWWWGGK.....",
    "........KWWWWWWWWWWWWWWWGK......", ".........KWWWWWWWWWWWWWGGK......",
    ".........KWWWWWWWWWWWWWGK.......", "..........KWWWWWWWWWWWGGK.......",
    "..........KWWWWWWWWWWWGK........", "..........KKKKKKKKKKKKKK........",
    "..........KBBBBBBBBBBBDK........", "..........KBBBBBBBBBBBDK........",
    "..........KBBBBBBBBBBBDK........", "..........KKKKKKKKKKKKKK........",
    "................................", "................................",
    "................................", "................................",
};

// An unknown character throws, so a typing slip in the layout stops the drawing instead of giving
// a wrong pixel.
QRgb handColour(char c) {
    switch (c) {
    case 'K':
        return palette::Black;
    case 'W':
        return palette::White;
    case 'G':
        return palette::Grey;
    case 'B':
        return palette::Blue;
    case 'D':
        return palette::DarkBlue;
    case '.':
        return palette::Magenta;
    default:
        throw std::runtime_error("the hand pointer holds an unknown colour code");
    }
}

} // namespace

QImage makeIcon() {
    QImage icon = newPicture(32, 32, palette::Cyan);
    QPainter painter(&icon);
    prepare(painter);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (IconCells[row][column] == 'o') {
                // An outlined rectangle covers one pixel more than its width: the cell in column 0
                // spans x = 1 to 7 and the next one 7 to 13, so both draw the line at 7.
                painter.drawRect(IconOrigin + IconPitch * column, IconOrigin + IconPitch * row,
                                 IconPitch, IconPitch);
            }
        }
    }
    return icon;
}

QImage makeHandCursor() {
    QImage cursor = newPicture(32, 32, palette::Magenta);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The row comes first in the layout: Hand[2][10] is 'K', which makes pixel (10, 2)
            // black. Every pixel is overwritten, so the magenta left around the hand comes from
            // the '.' characters.
            cursor.setPixel(x, y, handColour(Hand[y][x]));
        }
    }
    return cursor;
}
