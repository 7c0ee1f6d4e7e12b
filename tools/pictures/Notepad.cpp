#include "Draw.h"
#include "Fonts.h"
#include "Palette.h"
#include "Pictures.h"

#include <QPainterPathStroker>

// A spiral notepad lying on the window's cyan. The game writes the clue lines over
// the page from column 46 at rows 58 + 16 i, so that band stays plain ruled paper.

namespace {

constexpr int Width = 208;
constexpr int Height = 240;
constexpr int PageLeft = 12;
constexpr int PageRight = 207;
constexpr int PageBottom = 234;
constexpr int SheetTops[] = {5, 7, 9};
constexpr int MarginColumn = 41;
constexpr int FirstRuling = 39;
constexpr int RulingPitch = 16;
constexpr int Rulings = 12;
constexpr int RulingLeft = 22;
constexpr int RulingRight = 206;
constexpr QRgb DigitColours[10] = {
    palette::DarkBlue,   palette::DarkGreen, palette::DarkRed, palette::DarkMagenta,
    palette::DarkYellow, palette::Blue,      palette::Green,   palette::Red,
    palette::Magenta,    palette::Yellow,
};

void drawSheets(QImage& pad) {
    QPainter painter(&pad);
    prepare(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(QPoint(PageLeft, SheetTops[0]), QPoint(PageRight, PageBottom)));
    painter.end();
    for (int top : SheetTops) {
        plotLine(pad, {PageLeft, top}, {PageRight, top}, palette::Black);
    }
    plotLine(pad, {PageLeft, SheetTops[0]}, {PageLeft, PageBottom}, palette::Black);
    plotLine(pad, {PageRight, SheetTops[0]}, {PageRight, PageBottom}, palette::Black);
    plotLine(pad, {PageLeft, PageBottom}, {PageRight, PageBottom}, palette::Black);
    // The sheets fan out at the bottom left, where their corners have sagged apart.
    plotLine(pad, {PageLeft, PageBottom - 8}, {PageLeft + 26, PageBottom}, palette::Black);
    plotLine(pad, {PageLeft, PageBottom - 4}, {PageLeft + 14, PageBottom}, palette::Black);
}

void drawRuling(QImage& pad) {
    for (int k = 0; k < Rulings; ++k) {
        plotLine(pad, {RulingLeft, FirstRuling + RulingPitch * k},
                 {RulingRight, FirstRuling + RulingPitch * k}, palette::Cyan);
    }
    plotLine(pad, {MarginColumn, 12}, {MarginColumn, PageBottom - 1}, palette::Red);
}

// One loop of the binding wire around centre row y: it comes out of a punched hole,
// arches over the page's edge and goes back behind the page.
void drawRing(QImage& pad, int y) {
    constexpr double Cx = 15.5;
    const double cy = y + 0.5;
    const auto onWire = [&](int x, int row) {
        const double ox = (x + 0.5 - Cx) / 13.6;
        const double oy = (row + 0.5 - cy) / 5.6;
        const double ix = (x + 0.5 - Cx) / 10.4;
        const double iy = (row + 0.5 - cy) / 2.6;
        const bool behindPage = x > PageLeft && row > y;
        return ox * ox + oy * oy <= 1.0 && ix * ix + iy * iy >= 1.0 && !behindPage;
    };
    for (int row = y - 5; row <= y + 5; ++row) {
        for (int x = 2; x <= 29; ++x) {
            if (!onWire(x, row)) {
                continue;
            }
            const bool edge = !onWire(x - 1, row) || !onWire(x + 1, row) || !onWire(x, row - 1) ||
                              !onWire(x, row + 1);
            pad.setPixel(x, row,
                         edge      ? palette::Black
                         : row < y ? palette::LightGrey
                                   : palette::Grey);
        }
    }
    for (int x = 24; x <= 27; ++x) {
        for (int row = y; row <= y + 1; ++row) {
            pad.setPixel(x, row, palette::Black);
        }
    }
}

// The heading in Z003, URW's chancery script, thickened by a pen so that it reads as
// a bold hand at this small size.
void drawHeading(QImage& pad) {
    const QRect box(QPoint(70, 13), QPoint(159, 38));
    constexpr double Pen = 1.25;
    const QRawFont font = openFont(fontfile::Chancery, 100);
    const QRectF inside = QRectF(box).adjusted(Pen / 2, Pen / 2, 1 - Pen / 2, 1 - Pen / 2);
    const QPainterPath path = fitted(textPath(font, "Pistas"), inside);
    QPainterPathStroker stroker;
    stroker.setWidth(Pen);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath heavy = (path + stroker.createStroke(path)).simplified();
    paintMask(pad, inkMask(heavy, pad.size(), box), palette::Black);
}

// Digit k of the margin, from the console font's bold digits (drawn for this pixel
// size), widened by repeating their middle column so that the counters stay open
// inside a black edge; filled with the word's colour and lit in white at the upper
// left. The console zero's centre dot, there to tell it from O, is left out.
void drawDigit(QImage& pad, int k, const ConsoleFont& font) {
    const int glyph = font.glyphOf.at(char32_t('0' + k));
    const QPoint origin(31, 59 + RulingPitch * k);
    constexpr int Middle = 3;
    QImage fill(pad.size(), QImage::Format_RGB32);
    fill.fill(Qt::black);
    for (int y = 1; y <= 9; ++y) {
        for (int x = 0; x <= 7; ++x) {
            const int source = x <= Middle ? x : x - 1;
            const bool zeroDot = k == 0 && source == Middle && y > 1 && y < 9;
            if (font.ink(glyph, source, y) && !zeroDot) {
                fill.setPixel(origin + QPoint(x, y - 1), 0xffffffff);
            }
        }
    }
    paintMask(pad, grown(fill), palette::Black);
    paintMask(pad, fill, DigitColours[k]);
    for (int y = origin.y(); y < origin.y() + 9; ++y) {
        for (int x = origin.x(); x < origin.x() + 8; ++x) {
            const bool set = fill.pixel(x, y) == 0xffffffff;
            const bool leftOpen = fill.pixel(x - 1, y) != 0xffffffff;
            const bool topOpen = fill.pixel(x, y - 1) != 0xffffffff;
            if (set && leftOpen && topOpen) {
                pad.setPixel(x, y, palette::White);
            }
        }
    }
}

void drawFoldedCorner(QImage& pad) {
    // The front sheet's corner is curled over along the line from (187, 9) to
    // (207, 34), uncovering the sheet beneath, where a "+" points to the next page.
    const QPoint foldTop(187, 9);
    const QPoint foldRight(207, 34);
    for (int y = 9; y < foldRight.y(); ++y) {
        for (int x = foldTop.x(); x < PageRight; ++x) {
            const double lineX = foldTop.x() + double(y - foldTop.y()) *
                                                   (foldRight.x() - foldTop.x()) /
                                                   (foldRight.y() - foldTop.y());
            if (x > lineX) {
                pad.setPixel(x, y, palette::White);
            }
        }
    }
    for (int x = 198; x <= 203; ++x) {
        pad.setPixel(x, 13, palette::Black);
    }
    for (int y = 11; y <= 15; ++y) {
        pad.setPixel(200, y, palette::Black);
        pad.setPixel(201, y, palette::Black);
    }

    const QPointF tip(190.5, 30.5);
    QPainterPath flap;
    flap.moveTo(foldTop);
    flap.cubicTo(QPointF(188, 18), QPointF(188.5, 26), tip);
    flap.cubicTo(QPointF(196, 31.5), QPointF(202, 32), foldRight);
    flap.closeSubpath();
    QPainterPath cut;
    cut.moveTo(foldTop);
    cut.lineTo(PageRight + 1, foldTop.y());
    cut.lineTo(foldRight + QPoint(1, 0));
    cut.closeSubpath();
    QPainterPath corner;
    corner.addRect(QRectF(QPointF(187, 9), QPointF(PageRight, 35)));
    const QPainterPath shadow = ((flap.translated(-2, 3) - flap) - cut) & corner;

    QPainter painter(&pad);
    prepare(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(palette::LightGrey));
    painter.drawPath(shadow);
    fillOutlined(painter, flap, palette::White, palette::Black);
    painter.end();
    plotLine(pad, foldTop, foldRight, palette::Black);
}

} // namespace

QImage makeNotepad() {
    QImage pad = newPicture(Width, Height, palette::Cyan);
    drawSheets(pad);
    drawRuling(pad);
    // One ring between each pair of rulings, clear of the ruling rows.
    for (int y = FirstRuling + RulingPitch / 2 - 2 * RulingPitch; y < PageBottom - 6;
         y += RulingPitch) {
        drawRing(pad, y);
    }
    drawHeading(pad);
    const ConsoleFont digits = readConsoleFont(fontfile::Lat1Console);
    for (int k = 0; k < 10; ++k) {
        drawDigit(pad, k, digits);
    }
    drawFoldedCorner(pad);
    return pad;
}
