/*
 * Each scene function makes a 640 by 480 image and paints it from back to front, so a later call
 * covers an earlier one and the order of calls is part of the design. Two ways of drawing take
 * turns on the same image: QPainter for lines and flat shapes, and direct pixel writes through
 * masks and dithers for text, shadows and textures. Helpers end their painter before the pixel
 * work that follows it, and a scene closes its own before calling a helper that opens another.
 * Random details come from generators seeded with constants, so the sequence of draws shapes the
 * result. The scenes share no state but the cached console font, and makeShowPictures gathers
 * them.
 */
#include "Draw.h"
#include "Fonts.h"
#include "Palette.h"
#include "Pictures.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

// Five scenes about words and crosswords, drawn by code in the 16 colours; the last
// one says goodbye.

namespace {

constexpr int Width = 640;
constexpr int Height = 480;

enum class Align { Left, Centre };

// The outline of a text set at pixelSize with its baseline through anchor.
QPainterPath placedText(const QString& fontPath, qreal pixelSize, const QString& text,
                        QPointF anchor, Align align = Align::Centre) {
    const QPainterPath path = textPath(openFont(fontPath, pixelSize), text);
    // Centring goes by the bounding box of the outline, not by the font's advance: a box from x 4
    // to 104 has its centre at 54, so the path moves by anchor.x - 54. Left skips this and puts
    // the path's own origin on the anchor.
    const qreal shift = align == Align::Centre ? path.boundingRect().center().x() : 0;
    return path.translated(anchor.x() - shift, anchor.y());
}

// The look of one drawText call. With outlineWidth 0 the outline is no larger than the letters and
// the fill hides it; a shadowOffset of (0, 0) means no shadow.
struct TextStyle {
    QRgb fill;
    QRgb outline;
    // Counts rounds of grown(), so the stroke widens on the outside and the letters keep their own
    // shape.
    int outlineWidth;
    QRgb shadow;
    QPoint shadowOffset;
};

// Derives the layers from one mask and paints them back to front. The edge mask is solid, not a
// ring, so the fill has to come last or the outline colour would cover the letters. The shadow
// uses the edge mask too, which makes it match the outlined shape.
void drawText(QImage& picture, const QPainterPath& path, const TextStyle& style) {
    const QImage ink = inkMask(path, picture.size(), picture.rect());
    QImage edge = ink;
    for (int i = 0; i < style.outlineWidth; ++i) {
        edge = grown(edge);
    }
    if (style.shadowOffset != QPoint()) {
        paintMask(picture, edge, style.shadow, style.shadowOffset);
    }
    paintMask(picture, edge, style.outline);
    paintMask(picture, ink, style.fill);
}

// A vertical run of colours from top to bottom of rect, each blending into the next.
void skyBands(QImage& picture, const QRect& rect, const std::vector<QRgb>& colours) {
    // A list of n colours gives n - 1 bands. With one colour or none the loop does not run and the
    // picture stays as it was.
    const int steps = int(colours.size()) - 1;
    for (int i = 0; i < steps; ++i) {
        // Both edges come from the same formula, and a band ends one row above the start of the
        // next, so rounding leaves neither a gap nor an overlap. For 480 rows and five colours the
        // bands are 0 to 119, 120 to 239, 240 to 359 and 360 to 479.
        const int top = rect.top() + rect.height() * i / steps;
        const int bottom = rect.top() + rect.height() * (i + 1) / steps - 1;
        ditherBlend(picture, QRect(QPoint(rect.left(), top), QPoint(rect.right(), bottom)),
                    colours[std::size_t(i)], colours[std::size_t(i) + 1]);
    }
}

// Scatters single pixels, some with a small cross around them. The rect must lie inside the
// picture, since the centre pixel is set without a check. Two stars may land on the same spot; the
// later one wins.
void stars(QImage& picture, const QRect& rect, int count, std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // One draw a statement: the arguments of a call come in the compiler's order, and the
        // committed pictures were drawn row first.
        const int y = rect.top() + rng.below(rect.height());
        const int x = rect.left() + rng.below(rect.width());
        const QPoint at(x, y);
        // One number decides both colour and shape: 0 to 5 white, 6 and 7 light grey, 8 and 9
        // yellow, and 9 also gets four white arms.
        const int kind = rng.below(10);
        const QRgb colour = kind < 6   ? palette::White
                            : kind < 8 ? palette::LightGrey
                                       : palette::Yellow;
        picture.setPixel(at, colour);
        if (kind == 9) {
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                // A star on the border of the picture has arms outside it, for example at row -1
                // when the star is in row 0.
                if (picture.rect().contains(at + d)) {
                    picture.setPixel(at + d, palette::White);
                }
            }
        }
    }
}

// A crossword: words written across or down from a start cell.
struct GridWord {
    QString letters;
    // Column and row count cells from the grid's origin, not pixels; the drawing code multiplies
    // them by its cell size or pitch.
    int column;
    int row;
    bool down;
};

// Each letter of the words with its cell; a crossing cell comes once for each word.
std::vector<std::pair<QPoint, QChar>> lettersOf(const std::vector<GridWord>& words) {
    // Words that cross must agree on the shared letter, as nothing here compares them. In the
    // title scene QUADRILO starts at (3, 1) going down, so its third letter, A, falls on (3, 3),
    // where PALAVRAS from (0, 3) has its fourth letter, also A.
    std::vector<std::pair<QPoint, QChar>> cells;
    for (const GridWord& word : words) {
        for (int i = 0; i < word.letters.size(); ++i) {
            const QPoint at =
                word.down ? QPoint(word.column, word.row + i) : QPoint(word.column + i, word.row);
            cells.emplace_back(at, word.letters[i]);
        }
    }
    return cells;
}

// Works in three passes over the same cells: shadows, white squares, letters. Drawing a cell
// completely before the next would let its shadow fall on neighbours already painted. Crossing
// cells are simply painted twice.
void drawCrossword(QImage& picture, QPoint origin, int cell, const std::vector<GridWord>& words,
                   QRgb ink, QRgb shadow) {
    const std::vector<std::pair<QPoint, QChar>> cells = lettersOf(words);
    QPainter painter(&picture);
    prepare(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(shadow));
    for (const auto& [at, letter] : cells) {
        // The extra pixel matches the white squares: with a one-pixel pen a rectangle of size 30
        // covers 31 pixels, but without a pen it covers just 30.
        painter.drawRect(origin.x() + at.x() * cell + 6, origin.y() + at.y() * cell + 6, cell + 1,
                         cell + 1);
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    for (const auto& [at, letter] : cells) {
        // Neighbouring squares share a border line, because the right edge of one lies on the left
        // edge of the next.
        painter.drawRect(origin.x() + at.x() * cell, origin.y() + at.y() * cell, cell, cell);
    }
    // The letters are written straight into the image by paintMask, so the painter has to be
    // finished first.
    painter.end();
    const QRawFont font = openFont(fontfile::SansBold, cell * 0.72);
    for (const auto& [at, letter] : cells) {
        // The half pixel centres the letter in a square that covers cell + 1 pixels. The y value
        // is a baseline, not a middle: for a cell of 30 it lies 23.4 pixels below the top.
        const QPointF centre(origin.x() + at.x() * cell + cell / 2.0 + 0.5,
                             origin.y() + at.y() * cell + cell * 0.78);
        QPainterPath path = textPath(font, QString(letter));
        path.translate(centre.x() - path.boundingRect().center().x(), centre.y());
        paintMask(picture, inkMask(path, picture.size(), picture.rect()), ink);
    }
}

// Every pixel of a mask, by its position.
template <typename Paint> void forEachInk(const QImage& mask, Paint paint) {
    // Pure white counts as ink and anything else is skipped. The callers make the mask as large as
    // the picture, so mask positions can be used as picture positions.
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.pixel(x, y) == 0xffffffff) {
                paint(x, y);
            }
        }
    }
}

// Fills a path with an ordered dither of two colours, level 0 (all a) to 16 (all b).
void ditherPath(QImage& picture, const QPainterPath& path, QRgb a, QRgb b, int level) {
    forEachInk(inkMask(path, picture.size(), picture.rect()),
               [&](int x, int y) { picture.setPixel(x, y, dithered(x, y, level, a, b)); });
}

// A shadow: black over whatever lies under the path, in level sixteenths.
void shade(QImage& picture, const QPainterPath& path, int level) {
    // Reads the pixel it is about to replace, so the background must already be painted. At level
    // 10 about ten pixels in sixteen turn black and the others keep their colour, which lets the
    // texture show through.
    forEachInk(inkMask(path, picture.size(), picture.rect()), [&](int x, int y) {
        picture.setPixel(x, y, dithered(x, y, level, picture.pixel(x, y), palette::Black));
    });
}

QPainterPath rectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

// Wooden boards: brown (dark red with dark yellow) in streaks of grain, with seams.
void wood(QImage& picture, const QRect& rect, int boardHeight, std::uint32_t seed) {
    Rng rng(seed);
    // The boards start at the top edge and the last one is cut off at the bottom: 480 rows with
    // boards of 64 give seven full boards and one of 32 rows. The height must be positive or the
    // loop would not advance.
    for (int top = rect.top(); top <= rect.bottom(); top += boardHeight) {
        // Three draws per board, in separate statements so their order is fixed. Another draw here
        // would change the grain of the boards that follow.
        const double phase = rng.between(0, 2 * std::numbers::pi);
        const double wave = rng.between(40, 90);
        const double knot = rng.between(rect.left(), rect.right());
        for (int y = top; y < top + boardHeight && y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                // Bends the grain lines: a slow wave of up to 5 pixels along the board, plus a
                // bump of 14 pixels around the knot that fades over some 30 pixels to either side.
                const double bend =
                    5 * std::sin(x / wave + phase) + 14 * std::exp(-std::pow((x - knot) / 30.0, 2));
                const double grain = std::sin((y - top + bend) * 0.45 + phase);
                // The sine runs from -1 to 1, so the level stays between 3 and 11 and both browns
                // appear everywhere, without solid patches.
                const int level = 7 + int(std::lround(4 * grain));
                picture.setPixel(x, y,
                                 dithered(x, y, level, palette::DarkRed, palette::DarkYellow));
            }
        }
        // The seam comes after the board's pixels, which would otherwise paint over it.
        plotLine(picture, {rect.left(), top}, {rect.right(), top}, palette::Black);
    }
}

// The lat1 console font, for the small print of the pictures.
const ConsoleFont& consoleFont() {
    // The font is read on the first call and kept for the rest of the run, so the returned
    // reference stays valid between scenes.
    static const ConsoleFont font = readConsoleFont(fontfile::Lat1Console);
    return font;
}

// Text in the console font at whole-pixel scale, rotated a quarter turn (reading
// upwards) when vertical.
void consoleText(QImage& picture, const QString& text, QPoint topLeft, QRgb colour, int scale = 1,
                 bool vertical = false) {
    const ConsoleFont& font = consoleFont();
    // Counted in unscaled font pixels; the scale is applied when u is worked out. With 8-pixel
    // glyphs at scale 2, the second letter starts at u = 16.
    int pen = 0;
    for (char32_t c : text.toUcs4()) {
        const auto found = font.glyphOf.find(c);
        if (found == font.glyphOf.end()) {
            // Fails loudly rather than leaving a hole in a title. The letters before the missing
            // one have already been drawn by then.
            throw std::runtime_error("the console font has no glyph for a picture's text");
        }
        for (int y = 0; y < font.height; ++y) {
            for (int x = 0; x < font.width; ++x) {
                if (!font.ink(found->second, x, y)) {
                    continue;
                }
                for (int sy = 0; sy < scale; ++sy) {
                    for (int sx = 0; sx < scale; ++sx) {
                        // u runs along the line of text and v across it, whichever way the text is
                        // turned.
                        const int u = (pen + x) * scale + sx;
                        const int v = y * scale + sy;
                        const QPoint at =
                            vertical ? topLeft + QPoint(v, -u) : topLeft + QPoint(u, v);
                        // Text that runs over the border is clipped pixel by pixel.
                        if (picture.rect().contains(at)) {
                            picture.setPixel(at, colour);
                        }
                    }
                }
            }
        }
        pen += font.width;
    }
}

// A letter tile like those of word games: cream face, lit upper left, shaded lower
// right, letter and points in black, casting a shadow.
void drawTile(QImage& picture, QRect rect, QChar letter, int points) {
    // The shadow goes down first and the opaque face then covers most of it, leaving a strip on
    // the right and below.
    shade(picture, rectPath(QRectF(rect.translated(4, 5))), 10);
    ditherPath(picture, rectPath(QRectF(rect)), palette::White, palette::Yellow, 5);
    QPainter painter(&picture);
    prepare(painter);
    painter.setPen(QPen(QColor(palette::DarkYellow), 0));
    painter.setBrush(Qt::NoBrush);
    // Two nested lines make the dark bevel two pixels thick. They lie inside the rect, so the
    // black outline drawn later does not hide them.
    for (int i = 1; i <= 2; ++i) {
        painter.drawLine(rect.left() + i, rect.bottom() - i, rect.right() - i, rect.bottom() - i);
        painter.drawLine(rect.right() - i, rect.top() + i, rect.right() - i, rect.bottom() - i);
    }
    painter.setPen(QPen(Qt::white, 0));
    // The light edges stop two pixels short of the far corners, so they do not run over the whole
    // of the dark bevel.
    painter.drawLine(rect.left() + 1, rect.top() + 1, rect.right() - 2, rect.top() + 1);
    painter.drawLine(rect.left() + 1, rect.top() + 1, rect.left() + 1, rect.bottom() - 2);
    painter.setPen(QPen(Qt::black, 0));
    // The outline reaches one pixel beyond the rect on the right and below, so a tile of 44 takes
    // up 45 pixels.
    painter.drawRect(rect);
    painter.end();
    const QPainterPath glyph =
        placedText(fontfile::SansBold, rect.height() * 0.7, QString(letter),
                   {rect.center().x() - 1.5, rect.top() + rect.height() * 0.74});
    paintMask(picture, inkMask(glyph, picture.size(), picture.rect()), palette::Black);
    const QString number = QString::number(points);
    // Aligned to the right by taking 8 pixels per digit: a single digit starts 11 pixels left of
    // the right edge. The 8 has to agree with the width of the console font.
    consoleText(picture, number, {rect.right() - 3 - 8 * int(number.size()), rect.bottom() - 13},
                palette::Black);
}

QImage titleScene() {
    QImage picture = newPicture(Width, Height, palette::Black);
    // Dark blue stands twice in a row so that the second quarter, rows 120 to 239, stays one flat
    // colour between two blends.
    skyBands(picture, QRect(0, 0, Width, Height),
             {palette::Black, palette::DarkBlue, palette::DarkBlue, palette::Blue,
              palette::DarkMagenta});
    stars(picture, QRect(0, 0, Width, 300), 260, 5);
    // Painted after the stars, so that none shine through the white squares.
    drawCrossword(picture, {44, 92}, 30,
                  {{"PALAVRAS", 0, 3, false},
                   {"QUADRILO", 3, 1, true},
                   {"LETRA", 5, 0, true},
                   {"PISTA", 0, 3, true},
                   {"AZUL", 0, 7, false}},
                  palette::DarkBlue, palette::Black);
    const TextStyle title{palette::Yellow, palette::Black, 2, palette::DarkBlue, {4, 4}};
    drawText(picture, placedText(fontfile::Chancery, 92, "Palavras", {470, 190}), title);
    drawText(picture, placedText(fontfile::Chancery, 92, "Quadrilo", {470, 290}), title);
    drawText(picture, placedText(fontfile::SansBold, 40, "2.0", {470, 350}),
             {palette::White, palette::Black, 2, palette::DarkBlue, {3, 3}});
    drawText(picture,
             placedText(fontfile::SerifItalic, 24, "Palavras cruzadas em português", {320, 440}),
             {palette::Cyan, palette::Black, 1, palette::Black, {}});
    return picture;
}

// Points of the letters, as in word games.
int pointsOf(QChar letter) {
    // Tells capitals apart by exact code: lower-case or accented letters fall through to the
    // default. JOGAR scores 8, 1, 3, 1 and 1.
    switch (letter.unicode()) {
    case u'A':
    case u'E':
    case u'I':
    case u'O':
    case u'S':
    case u'U':
    case u'R':
        return 1;
    case u'D':
    case u'L':
    case u'C':
    case u'P':
    case u'T':
        return 2;
    case u'V':
    case u'G':
    case u'B':
    case u'F':
    case u'M':
        return 3;
    case u'Z':
    case u'J':
    case u'H':
        return 8;
    default:
        return 5;
    }
}

QImage tilesScene() {
    QImage picture = newPicture(Width, Height, palette::Black);
    wood(picture, picture.rect(), 64, 17);
    // The distance between tile origins. A tile covers 45 pixels with its outline and its shadow
    // reaches 48 or 49 from the origin, so with a pitch of 50 no shadow touches a neighbour,
    // whatever the drawing order.
    constexpr int Pitch = 50;
    constexpr int Tile = 44;
    // Column 0 is empty in this layout: the words use columns 1 to 8, so the tiles run from x =
    // 123 to 517, centred on the picture's 320.
    const QPoint origin(73, 86);
    const std::vector<GridWord> words = {
        {"CRUZADA", 5, 0, true},
        {"PALAVRA", 2, 4, false},
        {"JOGAR", 1, 1, false},
    };
    // The crossing cells, the R at (5, 1) and the A at (5, 4), come up twice, and the second tile
    // covers the first.
    for (const auto& [at, letter] : lettersOf(words)) {
        drawTile(picture, QRect(origin + at * Pitch, QSize(Tile, Tile)), letter, pointsOf(letter));
    }
    const TextStyle caption{palette::White, palette::Black, 2, palette::DarkRed, {3, 3}};
    drawText(picture, placedText(fontfile::Chancery, 56, "Cada letra no seu lugar", {320, 52}),
             caption);
    return picture;
}

struct Book {
    int width;
    int height;
    QRgb colour;
    QRgb trim;
    // An empty title leaves the spine plain; narrow books use this, as the letters need 12 pixels
    // across.
    QString title;
};

// One shelf of upright books standing on floor, left to right from x, with titles
// reading upwards along the wider spines.
int shelveBooks(QImage& picture, int x, int floor, const std::vector<Book>& books) {
    // Draws the bodies with a painter, then the titles straight into the image. The x returned is
    // the first free column after the last book, where a leaning book can go.
    QPainter painter(&picture);
    prepare(painter);
    for (const Book& book : books) {
        const QRect spine(x, floor - book.height, book.width, book.height);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(QColor(book.colour));
        // One column narrower, because the pen adds a pixel on the right: a book then covers
        // exactly its width and keeps its own black edge. The bottom line falls on row floor
        // itself.
        painter.drawRect(spine.adjusted(0, 0, -1, 0));
        painter.setPen(QPen(QColor(book.trim), 0));
        // Two trim lines near the top and two near the bottom, measured from the top of the spine.
        for (int band : {8, 11, book.height - 12, book.height - 9}) {
            painter.drawLine(x + 2, spine.top() + band, spine.right() - 3, spine.top() + band);
        }
        painter.setPen(QPen(QColor(palette::White), 0));
        painter.drawLine(x + 2, spine.top() + 2, x + 2, spine.bottom() - 2);
        x += book.width;
    }
    painter.end();
    // The first loop left x at the right end of the row, so the titles go from right to left,
    // subtracting widths to find the left edge of each book again.
    int left = x;
    for (auto it = books.rbegin(); it != books.rend(); ++it) {
        left -= it->width;
        if (!it->title.isEmpty()) {
            const int length = 8 * int(it->title.size());
            const int top = floor - it->height;
            // Vertical text starts at its lower end, hence half the height plus half the length.
            // POESIA is 48 pixels long, so on a spine of 96 it starts 72 rows below the top and
            // climbs to 25; with a width of 18 it sits 3 pixels in.
            consoleText(picture, it->title,
                        {left + (it->width - 12) / 2, top + (it->height + length) / 2}, it->trim, 1,
                        true);
        }
    }
    return x;
}

// A book lying flat: its spine towards the viewer, title along it.
void lyingBook(QImage& picture, const QRect& spine, QRgb colour, QRgb trim, const QString& title) {
    QPainter painter(&picture);
    prepare(painter);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(colour));
    painter.drawRect(spine);
    painter.setPen(QPen(QColor(trim), 0));
    painter.drawLine(spine.left() + 6, spine.top() + 2, spine.left() + 6, spine.bottom() - 2);
    painter.drawLine(spine.right() - 6, spine.top() + 2, spine.right() - 6, spine.bottom() - 2);
    painter.end();
    // Takes the letters as 8 pixels wide and 12 high to centre the title in both directions; the
    // consoleText call must wait until the painter has ended.
    const int length = 8 * int(title.size());
    consoleText(picture, title,
                {spine.center().x() - length / 2 + 1, spine.top() + (spine.height() - 12) / 2 + 1},
                trim);
}

// A book leaning to the left, its top against the upright book that ends at x.
void leaningBook(QImage& picture, int x, int floor, const Book& book) {
    constexpr double Tilt = 16;
    QPainter painter(&picture);
    prepare(painter);
    // Moves the origin to the book's lower left corner, which stays on the floor. Tilting pulls
    // the top left corner back by height times sin 16°: for a height of 100 that is 27.6 pixels,
    // so the corner ends one pixel right of x, just clear of the upright book.
    painter.translate(x + book.height * std::sin(Tilt * std::numbers::pi / 180) + 1, floor);
    painter.rotate(-Tilt);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(book.colour));
    painter.drawRect(QRect(0, -book.height, book.width, book.height));
    painter.setPen(QPen(QColor(book.trim), 0));
    for (int band : {8, 11, book.height - 12, book.height - 9}) {
        painter.drawLine(2, band - book.height, book.width - 2, band - book.height);
    }
}

QImage libraryScene() {
    QImage picture = newPicture(Width, Height, palette::DarkCyan);
    // Striped wallpaper.
    for (int x = 0; x < Width; x += 16) {
        for (int y = 0; y < Height; ++y) {
            picture.setPixel(x, y, dithered(x, y, 6, palette::DarkCyan, palette::DarkBlue));
        }
    }
    const QRect frame(QPoint(44, 18), QPoint(595, 402));
    wood(picture, frame, 40, 29);
    // Top rows of the three openings. They are 130 apart and an opening covers 115 rows, which
    // leaves 15 rows of wood for a shelf. Books stand at top + Inside and must stay lower than
    // 114; the tallest, at 110, leaves four rows free.
    const int shelfTops[] = {34, 164, 294};
    constexpr int Inside = 114;
    for (int top : shelfTops) {
        const QRect back(QPoint(frame.left() + 14, top), QPoint(frame.right() - 14, top + Inside));
        ditherBlend(picture, back, palette::Black, palette::DarkRed);
        // Darkens the first six rows beneath the board above, before any book is placed, so that
        // the books stay unshaded.
        shade(picture, rectPath(QRectF(back.left(), back.top(), back.width(), 6)), 12);
        plotLine(picture, back.topLeft() - QPoint(1, 1), back.topRight() + QPoint(1, -1),
                 palette::Black);
        plotLine(picture, back.bottomLeft() + QPoint(-1, 1), back.bottomRight() + QPoint(1, 1),
                 palette::Black);
    }

    const int left = frame.left() + 16;
    // The widths add up to 412, so the row ends at x = 472 and the leaning book still fits before
    // the back panel's edge at 581.
    int x = shelveBooks(picture, left, shelfTops[0] + Inside,
                        {{18, 96, palette::DarkRed, palette::Yellow, "POESIA"},
                         {14, 90, palette::DarkBlue, palette::Yellow, ""},
                         {22, 104, palette::DarkGreen, palette::Yellow, "CONTOS"},
                         {16, 84, palette::Red, palette::White, "FÁBULAS"},
                         {20, 100, palette::Blue, palette::White, "LENDAS"},
                         {12, 92, palette::DarkYellow, palette::Black, ""},
                         {24, 108, palette::DarkMagenta, palette::Yellow, "ROMANCES"},
                         {16, 88, palette::Grey, palette::White, ""},
                         {20, 98, palette::DarkRed, palette::White, "VERSOS"},
                         {18, 94, palette::Green, palette::Black, "RIMAS"},
                         {14, 86, palette::Magenta, palette::White, ""},
                         {22, 106, palette::DarkBlue, palette::Cyan, "CRÔNICAS"},
                         {16, 90, palette::Yellow, palette::DarkRed, "MITOS"},
                         {20, 102, palette::DarkGreen, palette::White, "HISTÓRIAS"},
                         {14, 84, palette::Red, palette::Yellow, ""},
                         {18, 96, palette::Blue, palette::Yellow, "CANÇÕES"},
                         {22, 100, palette::DarkRed, palette::Yellow, "POEMAS"},
                         {16, 92, palette::DarkCyan, palette::White, ""},
                         {20, 98, palette::DarkMagenta, palette::White, "SAGAS"},
                         {18, 104, palette::DarkYellow, palette::White, "CONTOS"},
                         {14, 88, palette::Grey, palette::Black, ""},
                         {22, 108, palette::Blue, palette::White, "ENIGMAS"},
                         {16, 94, palette::DarkGreen, palette::Yellow, ""}});
    leaningBook(picture, x, shelfTops[0] + Inside,
                {20, 100, palette::DarkRed, palette::Yellow, ""});

    const int floor2 = shelfTops[1] + Inside;
    // The pile is built from the bottom up. The outline of a flat book reaches one row below its
    // rect, so the second book, ending at floor2 - 27, draws its lower line on floor2 - 26, the
    // top line of the first.
    lyingBook(picture, QRect(QPoint(left + 2, floor2 - 26), QPoint(left + 190, floor2 - 1)),
              palette::DarkRed, palette::Yellow, "DICIONÁRIO");
    lyingBook(picture, QRect(QPoint(left + 10, floor2 - 48), QPoint(left + 176, floor2 - 27)),
              palette::DarkBlue, palette::White, "GRAMÁTICA");
    lyingBook(picture, QRect(QPoint(left + 20, floor2 - 68), QPoint(left + 168, floor2 - 49)),
              palette::DarkGreen, palette::Yellow, "SINÔNIMOS");
    shelveBooks(picture, left + 206, floor2,
                {{20, 100, palette::Red, palette::Yellow, "ATLAS"},
                 {24, 108, palette::DarkMagenta, palette::White, "ALFABETO"},
                 {16, 92, palette::Blue, palette::Yellow, ""},
                 {22, 104, palette::DarkYellow, palette::White, "PROVÉRBIOS"},
                 {18, 96, palette::DarkGreen, palette::White, "CHARADAS"},
                 {14, 86, palette::DarkRed, palette::Yellow, ""},
                 {20, 100, palette::DarkBlue, palette::Yellow, "ADIVINHAS"},
                 {22, 106, palette::Grey, palette::White, "ANAGRAMAS"},
                 {16, 90, palette::Magenta, palette::DarkBlue, ""},
                 {20, 98, palette::Green, palette::DarkBlue, "POEMAS"},
                 {18, 94, palette::Red, palette::White, "CORDEL"},
                 {14, 84, palette::DarkCyan, palette::Yellow, ""},
                 {22, 104, palette::DarkRed, palette::White, "SONETOS"}});

    const int floor3 = shelfTops[2] + Inside;
    shelveBooks(picture, left, floor3,
                {{24, 110, palette::DarkBlue, palette::Yellow, "VOLUME I"},
                 {24, 110, palette::DarkBlue, palette::Yellow, "VOLUME II"},
                 {24, 110, palette::DarkBlue, palette::Yellow, "VOLUME III"},
                 {24, 110, palette::DarkBlue, palette::Yellow, "VOLUME IV"},
                 {12, 80, palette::Red, palette::White, ""},
                 {18, 92, palette::DarkGreen, palette::White, "FOLCLORE"},
                 {20, 98, palette::Yellow, palette::DarkRed, "PIADAS"},
                 {14, 86, palette::Grey, palette::White, ""},
                 {22, 104, palette::DarkMagenta, palette::Yellow, "CRUZADAS"},
                 {22, 104, palette::DarkMagenta, palette::Yellow, "CRUZADAS 2"},
                 {16, 90, palette::Blue, palette::White, ""},
                 {20, 100, palette::DarkRed, palette::Yellow, "LETRAS"},
                 {18, 96, palette::Green, palette::DarkBlue, "SÍLABAS"},
                 {14, 88, palette::DarkYellow, palette::Black, ""},
                 {20, 102, palette::Red, palette::Yellow, "PALAVRAS"}});
    const QRect frameOfPuzzle(QPoint(left + 380, floor3 - 88), QPoint(left + 455, floor3 - 1));
    {
        // The braces end this painter before drawCrossword opens its own; Qt allows one active
        // painter per image.
        QPainter painter(&picture);
        prepare(painter);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(QColor(palette::DarkYellow));
        painter.drawRect(frameOfPuzzle);
        painter.setBrush(QColor(palette::Black));
        painter.drawRect(frameOfPuzzle.adjusted(5, 5, -5, -5));
    }
    // Four words of three letters form a ring. The middle cell (1, 1) belongs to no word and stays
    // black like the backing of the frame.
    drawCrossword(
        picture, frameOfPuzzle.topLeft() + QPoint(8, 10), 20,
        {{"LER", 0, 0, false}, {"LUZ", 0, 0, true}, {"RIO", 2, 0, true}, {"ZOO", 0, 2, false}},
        palette::DarkRed, palette::Black);

    drawText(picture,
             placedText(fontfile::Chancery, 50, "Ler é viajar sem sair do lugar", {320, 450}),
             {palette::Yellow, palette::Black, 2, palette::DarkBlue, {3, 3}});
    return picture;
}

// Lines of grey "print" in a column, of uneven length as paragraphs end.
void printLines(QImage& picture, const QRect& column, std::uint32_t seed) {
    Rng rng(seed);
    // A line of print is two rows high and lines are six rows apart. The test keeps the second row
    // inside the column: with top 152 and bottom 231 the last line covers rows 224 and 225.
    for (int y = column.top(); y + 2 <= column.bottom(); y += 6) {
        const bool paragraphEnd = rng.below(6) == 0;
        // A line that ends a paragraph takes three to seven tenths of the width: 38 to 88 pixels
        // in a column of 127.
        const int length = paragraphEnd ? column.width() * (3 + rng.below(5)) / 10 : column.width();
        for (int x = column.left(); x < column.left() + length; ++x) {
            // One draw per pixel column, used for both rows, so the gaps between words run through
            // the whole line. A wider column therefore uses more draws and changes the lines
            // below.
            const bool gap = rng.below(7) == 0;
            picture.setPixel(x, y, gap ? palette::LightGrey : palette::Grey);
            picture.setPixel(x, y + 1, gap ? palette::LightGrey : palette::Grey);
        }
    }
}

// A newspaper crossword: rows of '#' for black squares, '.' for empty white cells and
// letters for cells filled in.
void newspaperGrid(QImage& picture, QPoint origin, int cell, const std::vector<QString>& rows) {
    QPainter painter(&picture);
    prepare(painter);
    // Squares first, letters in a second pass, because the letters bypass the painter. Rows may
    // differ in length; each is walked to its own end.
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < int(rows[std::size_t(r)].size()); ++c) {
            const QChar square = rows[std::size_t(r)][c];
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(square == u'#' ? Qt::black : Qt::white);
            painter.drawRect(origin.x() + c * cell, origin.y() + r * cell, cell, cell);
        }
    }
    painter.end();
    const QRawFont pencil = openFont(fontfile::SansBold, cell * 0.7);
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < int(rows[std::size_t(r)].size()); ++c) {
            const QChar square = rows[std::size_t(r)][c];
            if (square == u'#' || square == u'.') {
                continue;
            }
            QPainterPath path = textPath(pencil, QString(square));
            // Centres the letter by its outline, with half a pixel added because the square's
            // border makes it cell + 1 wide.
            path.translate(origin.x() + c * cell + cell / 2.0 - path.boundingRect().center().x() +
                               0.5,
                           origin.y() + r * cell + cell * 0.8);
            paintMask(picture, inkMask(path, picture.size(), picture.rect()), palette::DarkBlue);
        }
    }
}

// A pencil lying from its tip along the given angle, with its shadow.
void drawPencil(QImage& picture, QPointF tip, double angleDegrees, double length) {
    // The pencil is described in its own coordinates: tip at (0, 0), axis along positive x, sides
    // at plus and minus Half. The length must be over 70, for the cone of 30 and the last 40
    // behind the body.
    constexpr double Half = 8;
    constexpr double Cone = 30;
    QPainterPath shadow;
    shadow.moveTo(0, 0);
    shadow.lineTo(Cone, Half);
    shadow.lineTo(length, Half);
    shadow.lineTo(length, -Half);
    shadow.lineTo(Cone, -Half);
    shadow.closeSubpath();
    // The calls apply to a point in reverse: it is first turned about the tip, then moved into the
    // picture.
    QTransform place;
    place.translate(tip.x(), tip.y());
    place.rotate(angleDegrees);
    // The offset is added after the turn, so the shadow falls to the lower right whatever the
    // angle. It is drawn before the painter opens and before the pencil that covers it.
    shade(picture, place.map(shadow).translated(6, 8), 9);

    QPainter painter(&picture);
    prepare(painter);
    painter.setTransform(place);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(palette::Yellow));
    // With a length of 250 the body runs from 30 to 210, the grey band from 210 to 226 and the
    // magenta end from 226 to 250.
    painter.drawRect(QRectF(Cone, -Half, length - Cone - 40, 2 * Half));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(palette::DarkYellow));
    // The dark and light strips give the body a round look. They start one pixel in and end one
    // pixel early, to spare the black outline.
    painter.drawRect(QRectF(Cone + 1, Half / 3, length - Cone - 42, Half * 2 / 3));
    painter.setBrush(QColor(palette::White));
    painter.drawRect(QRectF(Cone + 1, -Half + 2, length - Cone - 42, 2));
    QPainterPath wood;
    wood.moveTo(0, 0);
    wood.lineTo(Cone, Half);
    wood.lineTo(Cone, -Half);
    wood.closeSubpath();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(palette::LightGrey));
    painter.drawPath(wood);
    QPainterPath lead;
    lead.moveTo(0, 0);
    // Keeps to the slope of the cone: 8 pixels in 30 is the same as 8/3 in 10, so the lead's sides
    // lie on those of the wood.
    lead.lineTo(10, Half / 3);
    lead.lineTo(10, -Half / 3);
    lead.closeSubpath();
    painter.setBrush(QColor(palette::Black));
    painter.drawPath(lead);
    painter.setBrush(QColor(palette::Grey));
    painter.drawRect(QRectF(length - 40, -Half, 16, 2 * Half));
    painter.setPen(QPen(QColor(palette::LightGrey), 0));
    for (double x : {length - 36, length - 32, length - 28}) {
        painter.drawLine(QPointF(x, -Half + 1), QPointF(x, Half - 1));
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(palette::Magenta));
    painter.drawRoundedRect(QRectF(length - 24, -Half, 24, 2 * Half), 4, 4);
}

// Seen from above and built from the saucer up: the circles shrink from 70 to 40 and cover one
// another, so their order matters.
void coffeeCup(QImage& picture, QPoint centre) {
    const auto circle = [&](double r, QPointF at) {
        QPainterPath path;
        path.addEllipse(at, r, r);
        return path;
    };
    shade(picture, circle(70, centre + QPoint(8, 10)), 9);
    QPainter painter(&picture);
    prepare(painter);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(palette::LightGrey));
    painter.drawPath(circle(70, centre));
    painter.setBrush(QColor(palette::White));
    painter.drawPath(circle(52, centre));
    painter.setBrush(QColor(palette::White));
    // The handle is a white rounded bar with a smaller grey one on it, in the saucer's colour, as
    // its opening. The cup circle of radius 46 comes afterwards and hides the inner end at 44.
    painter.drawRoundedRect(QRectF(centre.x() + 44, centre.y() - 10, 36, 20), 9, 9);
    painter.setBrush(QColor(palette::LightGrey));
    painter.drawRoundedRect(QRectF(centre.x() + 54, centre.y() - 4, 18, 8), 4, 4);
    painter.setBrush(QColor(palette::White));
    painter.drawPath(circle(46, centre));
    painter.setBrush(QColor(palette::DarkRed));
    painter.drawPath(circle(40, centre));
    painter.end();
    // Both tints stay inside the coffee circle of radius 40: the dark one reaches 34 + 4.2 from
    // the centre, the highlight 22.6 + 9.
    ditherPath(picture, circle(34, centre + QPoint(3, 3)), palette::DarkRed, palette::Black, 6);
    ditherPath(picture, circle(9, centre - QPoint(16, 16)), palette::DarkRed, palette::White, 5);
}

QImage newspaperScene() {
    QImage picture = newPicture(Width, Height, palette::DarkGreen);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Adding y / 3 shifts the dither one column every three rows, which turns the regular
            // dots into a slanted weave.
            picture.setPixel(x, y, dithered(x + y / 3, y, 4, palette::DarkGreen, palette::Black));
        }
    }
    // The corners are inclusive, so the sheet is 391 by 439 pixels. The fixed rows further down,
    // such as 66, 136 and 372, are picture positions and would not follow if the sheet moved.
    const QRect paper(QPoint(40, 24), QPoint(430, 462));
    shade(picture, rectPath(QRectF(paper.translated(8, 8))), 10);
    ditherPath(picture, rectPath(QRectF(paper)), palette::White, palette::LightGrey, 3);
    {
        QPainter painter(&picture);
        prepare(painter);
        painter.setPen(QPen(QColor(palette::Grey), 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(paper);
    }
    const QRect inner = paper.adjusted(16, 14, -16, -14);
    // Plain print: no outline growth and no shadow, with outline and fill in the same black.
    drawText(
        picture,
        placedText(fontfile::SerifBold, 34, "Diário das Palavras", QPointF(paper.center().x(), 66)),
        {palette::Black, palette::Black, 0, palette::Black, {}});
    for (int y : {76, 79}) {
        plotLine(picture, {inner.left(), y}, {inner.right(), y}, palette::Black);
    }
    consoleText(picture, "Ano II      PASSATEMPOS      Domingo", {inner.left() + 38, 82},
                palette::Black);
    plotLine(picture, {inner.left(), 97}, {inner.right(), 97}, palette::Black);
    drawText(picture,
             placedText(fontfile::SerifBold, 22, "PALAVRAS CRUZADAS", QPointF(inner.left(), 124),
                        Align::Left),
             {palette::Black, palette::Black, 0, palette::Black, {}});
    // Ten rows of ten squares at 22 pixels make 220, so the grid ends at row 356, level with the
    // clues, and leaves a narrow gap before their column at 232.
    newspaperGrid(picture, {inner.left(), 136}, 22,
                  {"CRUZADA.#.", ".#..#.#..#", "PISTA#....", ".#.#..#.#.", "LETRA#..#.",
                   "#..#.#....", "...#...#.#", ".#....#...", "..#.#..#..", "#....#...."});
    const QRect clues(QPoint(inner.left() + 232, 136), QPoint(inner.right(), 356));
    consoleText(picture, "HORIZONTAIS", clues.topLeft(), palette::Black);
    printLines(picture, QRect(clues.left(), clues.top() + 16, clues.width(), 80), 3);
    consoleText(picture, "VERTICAIS", clues.topLeft() + QPoint(0, 104), palette::Black);
    printLines(picture, QRect(clues.left(), clues.top() + 120, clues.width(), 100), 7);
    // Two columns with a gutter of 12: the inner width of 359 gives 173 each, with the odd pixel
    // left over on the right.
    const int columnWidth = (inner.width() - 12) / 2;
    printLines(picture, QRect(inner.left(), 372, columnWidth, inner.bottom() - 372), 11);
    printLines(picture,
               QRect(inner.left() + columnWidth + 12, 372, columnWidth, inner.bottom() - 372), 13);

    // The cup and the pencil lie on top of the page and the cloth, so both must be finished before
    // this point.
    coffeeCup(picture, {530, 110});
    drawPencil(picture, {352, 318}, -32, 250);
    const TextStyle caption{palette::White, palette::Black, 2, palette::Black, {3, 3}};
    drawText(picture, placedText(fontfile::Chancery, 54, "Hora do", {538, 380}), caption);
    drawText(picture, placedText(fontfile::Chancery, 54, "desafio!", {538, 432}), caption);
    return picture;
}

QImage farewellScene() {
    QImage picture = newPicture(Width, Height, palette::Black);
    constexpr int Horizon = 300;
    skyBands(picture, QRect(0, 0, Width, Horizon),
             {palette::DarkBlue, palette::DarkMagenta, palette::Red, palette::Yellow});
    stars(picture, QRect(0, 0, Width, 70), 60, 31);
    // The centre is six rows below the horizon, so slightly less than half the sun will show.
    const QPointF sun(320, Horizon + 6);
    {
        QPainterPath disc;
        disc.addEllipse(sun, 62, 62);
        QPainterPath halo;
        halo.addEllipse(sun, 78, 78);
        QPainterPath sky = rectPath(QRectF(0, 0, Width, Horizon));
        // Subtracting the disc leaves a ring, and the intersection with the sky cuts both shapes
        // off at the horizon. Without it the sun would rely on the water being painted later to
        // hide its lower part.
        ditherPath(picture, (halo - disc) & sky, palette::Yellow, palette::White, 4);
        ditherPath(picture, disc & sky, palette::Yellow, palette::White, 9);
    }
    skyBands(picture, QRect(0, Horizon, Width, Height - Horizon),
             {palette::DarkMagenta, palette::DarkBlue, palette::Black});
    // One generator serves the glitter and the waves in turn, so a change in the number of draws
    // for one row alters the rows below it.
    Rng rng(43);
    // The rows spread apart towards the viewer: the step is 4 just under the horizon and 10 at y =
    // 390, where (390 - 300) / 14 gives 6.
    for (int y = Horizon + 3; y < Height; y += 4 + (y - Horizon) / 14) {
        const double depth = double(y - Horizon) / (Height - Horizon);
        // Nearer rows are wider but made of shorter dashes. At y = 390 the depth is 0.5, so half
        // is 100 to 123 and width 50 to 79; a dash is drawn over half of that width and the rest
        // is left open.
        const int half = int(70 + 60 * depth + rng.below(24));
        const int width = int(70 - 40 * depth) + rng.below(30);
        for (int x = 320 - half; x < 320 + half; x += width + rng.below(20)) {
            // The glitter turns from yellow to red at row 363 and to dark red at row 426.
            const QRgb colour = depth < 0.35  ? palette::Yellow
                                : depth < 0.7 ? palette::Red
                                              : palette::DarkRed;
            plotLine(picture, {x, y}, {x + width / 2, y}, colour);
        }
        const int waves = 6 + rng.below(4);
        for (int i = 0; i < waves; ++i) {
            const int x = rng.below(Width);
            plotLine(picture, {x, y + 1}, {x + 8 + rng.below(30), y + 1}, palette::Blue);
        }
    }
    // Comes after the water, and the hills then cover both of its ends.
    plotLine(picture, {0, Horizon}, {Width - 1, Horizon}, palette::DarkRed);

    // Hills at both sides and a few birds heading home.
    QPainterPath hills;
    // The base lies at Horizon + 1, so the filled hills also cover the horizon line. The two
    // outlines are separate closed shapes in one path and do not overlap.
    hills.moveTo(0, Horizon + 1);
    hills.lineTo(0, 190);
    hills.cubicTo(60, 170, 120, 230, 200, Horizon + 1);
    hills.closeSubpath();
    hills.moveTo(Width, Horizon + 1);
    hills.lineTo(Width, 214);
    hills.cubicTo(590, 196, 520, 250, 450, Horizon + 1);
    hills.closeSubpath();
    {
        QPainter painter(&picture);
        prepare(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPath(hills);
        painter.setPen(QPen(Qt::black, 0));
        const QPoint birds[] = {{150, 120}, {178, 108}, {198, 130}, {470, 96}, {492, 110}};
        for (const QPoint& bird : birds) {
            // A bird is a wide V of two strokes with a smaller one set inside it, which thickens
            // the wings towards the middle.
            painter.drawLine(bird, bird + QPoint(6, 4));
            painter.drawLine(bird + QPoint(6, 4), bird + QPoint(12, 0));
            painter.drawLine(bird + QPoint(1, 0), bird + QPoint(6, 3));
            painter.drawLine(bird + QPoint(6, 3), bird + QPoint(11, 0));
        }
    }

    drawText(picture, placedText(fontfile::Chancery, 104, "Até a próxima!", {320, 200}),
             {palette::White, palette::Black, 2, palette::DarkBlue, {4, 4}});
    drawText(
        picture,
        placedText(fontfile::SerifItalic, 28, "Obrigado por jogar Palavras Quadrilo", {320, 420}),
        {palette::Yellow, palette::Black, 2, palette::Black, {}});
    return picture;
}

} // namespace

// The position in the array is the order of the scenes, with the farewell last. An error thrown in
// any scene, such as a missing console glyph, passes through to the caller and no pictures are
// returned.
std::array<QImage, 5> makeShowPictures() {
    return {titleScene(), tilesScene(), libraryScene(), newspaperScene(), farewellScene()};
}
