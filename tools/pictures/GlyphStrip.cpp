#include "Fonts.h"
#include "Palette.h"
#include "Pictures.h"

#include <algorithm>
#include <stdexcept>

// The glyphs come from lat1-12, H. Peter Anvin's Latin-1 console font (Debian's
// console-data): it is natively 8 x 12 with two-pixel strokes, capitals in rows 1 to 9
// and columns 0 to 6, and accents over shortened capitals, so the accented letters of
// Portuguese stay legible without any cropping. It has a Unicode table, so each code
// page 850 code is looked up by its character. The 24 characters it lacks (some DOS
// symbols, ƒ, ı, ‗, ■) come from cp850-8x14 of the same package, indexed by code,
// with its rows 2 to 13 taken as the 12 rows of the cell.

namespace {

constexpr int CellWidth = 8;
constexpr int CellHeight = 12;
constexpr int Cells = 256;
constexpr int Cp850CropTop = 2;

constexpr char16_t DosSymbols[31] = {
    u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022', u'\u25D8',
    u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C', u'\u25BA',
    u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8', u'\u2191',
    u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC',
};

constexpr char16_t Cp850High[128] = {
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00F8', u'\u00A3', u'\u00D8', u'\u00D7', u'\u0192',
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u00AE', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u00C1', u'\u00C2', u'\u00C0',
    u'\u00A9', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u00A2', u'\u00A5', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u00E3', u'\u00C3',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u00A4',
    u'\u00F0', u'\u00D0', u'\u00CA', u'\u00CB', u'\u00C8', u'\u0131', u'\u00CD', u'\u00CE',
    u'\u00CF', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u00A6', u'\u00CC', u'\u2580',
    u'\u00D3', u'\u00DF', u'\u00D4', u'\u00D2', u'\u00F5', u'\u00D5', u'\u00B5', u'\u00FE',
    u'\u00DE', u'\u00DA', u'\u00DB', u'\u00D9', u'\u00FD', u'\u00DD', u'\u00AF', u'\u00B4',
    u'\u00AD', u'\u00B1', u'\u2017', u'\u00BE', u'\u00B6', u'\u00A7', u'\u00F7', u'\u00B8',
    u'\u00B0', u'\u00A8', u'\u00B7', u'\u00B9', u'\u00B3', u'\u00B2', u'\u25A0', u'\u00A0',
};

constexpr int QuestionMarkCode = 9;
constexpr int CursorMarkCode = 22;
constexpr int CentCode = 189;
constexpr int CentCopyCode = 155;
constexpr int BlankCodes[] = {10, 13, 32, 255};

char32_t characterOf(int code) {
    if (code < 32) {
        return DosSymbols[code - 1];
    }
    if (code == 127) {
        return u'\u2302';
    }
    if (code < 128) {
        return char32_t(code);
    }
    return Cp850High[code - 128];
}

void paintConsoleGlyph(QImage& strip, int code, const ConsoleFont& font, int glyph, int topRow,
                       QRgb colour) {
    for (int y = 0; y < CellHeight; ++y) {
        for (int x = 0; x < CellWidth; ++x) {
            if (font.ink(glyph, x, y + topRow)) {
                strip.setPixel(CellWidth * (code - 1) + x, y, colour);
            }
        }
    }
}

} // namespace

QImage makeGlyphStrip() {
    const ConsoleFont lat1 = readConsoleFont(fontfile::Lat1Console);
    const ConsoleFont cp850 = readConsoleFont(fontfile::Cp850Console);
    if (lat1.width != CellWidth || lat1.height != CellHeight || cp850.width != CellWidth ||
        cp850.height < Cp850CropTop + CellHeight || cp850.glyphs.size() < 256) {
        throw std::runtime_error("the console fonts do not have the expected cell sizes");
    }

    QImage strip(CellWidth * Cells, CellHeight, QImage::Format_RGB32);
    strip.fill(palette::White);

    for (int code = 1; code < Cells; ++code) {
        if (code == CursorMarkCode || code == CentCopyCode ||
            std::find(std::begin(BlankCodes), std::end(BlankCodes), code) != std::end(BlankCodes)) {
            continue;
        }
        const char32_t character = code == QuestionMarkCode ? U'?' : characterOf(code);
        const QRgb colour = code == QuestionMarkCode ? palette::DarkRed : palette::Black;
        if (const auto found = lat1.glyphOf.find(character); found != lat1.glyphOf.end()) {
            paintConsoleGlyph(strip, code, lat1, found->second, 0, colour);
        } else {
            paintConsoleGlyph(strip, code, cp850, code, Cp850CropTop, colour);
        }
    }

    // The board's cursor: a bar over the lower middle of a capital's height.
    for (int y = 7; y <= 9; ++y) {
        for (int x = 0; x <= 6; ++x) {
            strip.setPixel(CellWidth * (CursorMarkCode - 1) + x, y, palette::Black);
        }
    }

    const int cent = CellWidth * (CentCode - 1);
    const int copy = CellWidth * (CentCopyCode - 1);
    for (int y = 0; y < CellHeight; ++y) {
        for (int x = 0; x < CellWidth; ++x) {
            strip.setPixel(copy + x, y, strip.pixel(cent + x, y));
        }
    }
    return strip;
}
