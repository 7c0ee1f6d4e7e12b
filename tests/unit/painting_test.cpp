/*
 * Checks drawing at pixel level: glyphs painted into board cells, the board image copied to the
 * window, clipping of copies and boxes, and the order in which the board is walked. A surface
 * keeps two pictures, a persistent one and the one on the screen, and the tests compare them to
 * tell lasting paint from paint that a repaint wipes out. The parameterised copy and fill tests
 * work out the expected value of each pixel by a simple rule of their own and compare the whole
 * picture, so a stray pixel fails as surely as a missing one.
 */
#include "generation_fixture.h"
#include "support/Scripted.h"

#include "core/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace {

class Painting : public ::testing::Test {
protected:
    test::ScriptedDesktop desktop;
    test::ScriptedClock clock;
    test::ScriptedRandom random;
    // PaintGlyph takes its pixels from the glyph strip, so this fixture supplies a synthetic one;
    // the second picture is not needed here and stays empty.
    Game game{desktop, clock, random, {test::syntheticGlyphStrip(), {}}, "/nonexistent"};

    void SetUp() override { game.start(); }

    // Whether the 8 by 12 glyph at (x, y) of the picture is the strip's glyph of code c.
    bool holdsGlyph(const Picture& picture, int x, int y, int c) const {
        // Glyphs stand side by side in the strip, 8 pixels apart, with code 1 at x = 0. Code 65
        // therefore starts at 8 * 64 = 512.
        for (int dy = 0; dy < 12; ++dy) {
            for (int dx = 0; dx < 8; ++dx) {
                if (picture.at(x + dx, y + dy) !=
                    game.pictures.glyphStrip.at(8 * (c - 1) + dx, dy)) {
                    return false;
                }
            }
        }
        return true;
    }
};

struct GlyphCase {
    std::int16_t code;
    std::int16_t column;
    std::int16_t row;
};

class PaintGlyph : public Painting, public ::testing::WithParamInterface<GlyphCase> {};

TEST_P(PaintGlyph, CopiesTheGlyphOfItsCodeIntoItsCellAndNothingElse) {
    const auto [code, column, row] = GetParam();
    Surface& window = game.form1.surface;
    game.PaintGlyph(window, code, column, row);

    const Picture& image = window.persistentImage();
    // Cells are 16 pixels apart and the glyph sits in the cell's top left corner: cell (1, 1)
    // starts at (32, 64) and cell (20, 25) at (336, 448).
    const int x = 16 * (column + 1);
    const int y = 16 * (row + 3);
    EXPECT_TRUE(holdsGlyph(image, x, y, code));
    // The window starts all cyan, so counting the pixels that are not cyan over the whole picture
    // finds paint anywhere. With the glyph already known to be in place, a count equal to the
    // glyph's own means that nothing else was touched.
    int changed = 0;
    for (std::uint8_t pixel : image.pixels) {
        changed += pixel != colour::cyan;
    }
    int glyphPixels = 0;
    for (int dy = 0; dy < 12; ++dy) {
        for (int dx = 0; dx < 8; ++dx) {
            glyphPixels += game.pictures.glyphStrip.at(8 * (code - 1) + dx, dy) != colour::cyan;
        }
    }
    EXPECT_EQ(changed, glyphPixels);
}

// The first two cases take opposite corners of the board, columns 1 to 20 and rows 1 to 25; the
// last two use codes above 127, which would go wrong if a code were treated as a signed byte.
INSTANTIATE_TEST_SUITE_P(Cells, PaintGlyph,
                         ::testing::Values(GlyphCase{22, 1, 1}, GlyphCase{32, 20, 25},
                                           GlyphCase{65, 3, 2}, GlyphCase{198, 19, 24},
                                           GlyphCase{255, 10, 10}));

TEST_F(Painting, TransientPaintIsLostWhereTheWindowIsRepainted) {
    Surface& window = game.form1.surface;
    window.setPersistentDrawing(false);
    game.PaintGlyph(window, 65, 5, 5);
    EXPECT_TRUE(holdsGlyph(window.screenImage(), 96, 128, 65));
    EXPECT_EQ(window.persistentImage().at(96, 128), colour::cyan);

    // The rectangle spans x 90 to 109 and y 120 to 139, which just covers the glyph at x 96 to 103
    // and y 128 to 139. A smaller one would leave part of the glyph on the screen and fail the
    // comparison of all pixels.
    window.restore({90, 120, 20, 20});
    EXPECT_EQ(window.screenImage().pixels, window.persistentImage().pixels);
}

TEST_F(Painting, PersistentPaintComesBackWhereTheWindowIsRepainted) {
    Surface& window = game.form1.surface;
    game.PaintGlyph(window, 65, 5, 5);
    // Brings the persistent glyph to the screen before the transient one is painted over it, so
    // that the later restore has to bring back something that was covered.
    window.refresh();
    window.setPersistentDrawing(false);
    game.PaintGlyph(window, 32, 5, 5);
    EXPECT_TRUE(holdsGlyph(window.screenImage(), 96, 128, 32));

    window.restore({90, 120, 20, 20});
    EXPECT_TRUE(holdsGlyph(window.screenImage(), 96, 128, 65));
}

TEST_F(Painting, CopyBoardImageLeavesTheTopAndLeftFourPixels) {
    Surface& board = game.form1.boardImage;
    board.fillBox(0, 0, 357, 446, 3);
    // Both corners are included, so this marks a single pixel. Finding it at (4, 4) in the window
    // shows that the copy skips the margin without shifting the picture.
    board.fillBox(4, 4, 4, 4, 9);
    game.CopyBoardImage();

    const Picture& window = game.form1.surface.persistentImage();
    EXPECT_EQ(window.at(3, 3), colour::cyan);
    EXPECT_EQ(window.at(3, 100), colour::cyan);
    EXPECT_EQ(window.at(100, 3), colour::cyan);
    EXPECT_EQ(window.at(4, 4), 9);
    EXPECT_EQ(window.at(5, 4), 3);
    EXPECT_EQ(window.at(357, 446), 3);
    EXPECT_EQ(window.at(358, 446), colour::cyan);
    EXPECT_EQ(window.at(357, 447), colour::cyan);
}

// sx and sy are the rectangle's top left corner in the source, dx and dy its place on the
// destination. Any of them may be negative, and so may the size.
struct CopyCase {
    const char* name;
    int sx, sy, width, height, dx, dy;
};

class SurfaceCopy : public ::testing::TestWithParam<CopyCase> {};

// A source of 6 by 5 onto a surface of 10 by 8: each destination pixel whose place in the
// rectangle lies inside both pictures takes its source pixel; every other pixel keeps the
// background.
TEST_P(SurfaceCopy, ClipsToBothPictures) {
    const CopyCase& c = GetParam();
    Picture source(6, 5, 0);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            // Gives each source pixel a value of its own, from 20 to 49, none equal to the
            // background 3, so a copy that is off by one pixel cannot pass. Pixel (2, 1) holds 20
            // + 2 + 6 = 28.
            source.at(x, y) = static_cast<std::uint8_t>(20 + x + source.width * y);
        }
    }
    Surface surface(10, 8, 3);
    surface.copy(source, c.sx, c.sy, c.width, c.height, c.dx, c.dy);

    const Picture& image = surface.persistentImage();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Works back from the destination to the place in the rectangle. With dx = -2,
            // destination x = 0 is place 2 and expects source column 2, so clipping on the left
            // must also move the source start.
            const int rx = x - c.dx;
            const int ry = y - c.dy;
            // A width or height of zero or less leaves no place inside the rectangle, so such a
            // copy is expected to change nothing.
            const bool inRectangle = rx >= 0 && ry >= 0 && rx < c.width && ry < c.height;
            const bool copied = inRectangle && source.contains(c.sx + rx, c.sy + ry);
            EXPECT_EQ(image.at(x, y), copied ? source.at(c.sx + rx, c.sy + ry) : 3)
                << "(" << x << ", " << y << ")";
        }
    }
}

// In PastEveryEdgeOfBoth the source column is x + 1 - 3 = x - 2 and the source row is y + 2 - 2 =
// y, so the whole source lands on columns 2 to 7 and rows 0 to 4.
INSTANTIATE_TEST_SUITE_P(Edges, SurfaceCopy,
                         ::testing::Values(CopyCase{"Inside", 1, 1, 3, 3, 2, 2},
                                           CopyCase{"PastDestinationLeft", 0, 0, 6, 5, -2, 1},
                                           CopyCase{"PastDestinationRight", 0, 0, 6, 5, 7, 1},
                                           CopyCase{"PastDestinationTop", 0, 0, 6, 5, 2, -3},
                                           CopyCase{"PastDestinationBottom", 0, 0, 6, 5, 2, 6},
                                           CopyCase{"PastSourceLeft", -2, 0, 6, 5, 2, 1},
                                           CopyCase{"PastSourceRight", 3, 0, 6, 5, 2, 1},
                                           CopyCase{"PastSourceTop", 0, -2, 6, 5, 2, 1},
                                           CopyCase{"PastSourceBottom", 0, 3, 6, 5, 2, 1},
                                           CopyCase{"PastEveryEdgeOfBoth", -3, -2, 20, 20, -1, -2},
                                           CopyCase{"WhollyRightOfTheDestination", 0, 0, 6, 5, 10,
                                                    0},
                                           CopyCase{"WhollyAboveTheDestination", 0, 0, 6, 5, 0, -5},
                                           CopyCase{"WhollyLeftOfTheSource", -6, 0, 6, 5, 0, 0},
                                           CopyCase{"WhollyBelowTheSource", 0, 5, 6, 5, 0, 0},
                                           CopyCase{"NoWidth", 0, 0, 0, 5, 1, 1},
                                           CopyCase{"NegativeHeight", 0, 0, 6, -2, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FillCase {
    const char* name;
    int x1, y1, x2, y2;
};

class SurfaceFill : public ::testing::TestWithParam<FillCase> {};

// On a surface of 10 by 8: the pixels between the two corners, edges included, whichever
// corner comes first, as far as they lie on the surface.
TEST_P(SurfaceFill, FillsTheBoxBetweenItsCornersClippedToTheSurface) {
    const FillCase& c = GetParam();
    Surface surface(10, 8, 3);
    surface.fillBox(c.x1, c.y1, c.x2, c.y2, 9);

    const Picture& image = surface.persistentImage();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool inBox = x >= std::min(c.x1, c.x2) && x <= std::max(c.x1, c.x2) &&
                               y >= std::min(c.y1, c.y2) && y <= std::max(c.y1, c.y2);
            EXPECT_EQ(image.at(x, y), inBox ? 9 : 3) << "(" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, SurfaceFill,
                         ::testing::Values(FillCase{"Inside", 2, 3, 5, 4},
                                           FillCase{"OnePixel", 9, 7, 9, 7},
                                           FillCase{"CornersSwapped", 6, 5, 1, 2},
                                           FillCase{"PastLeftAndTop", -3, -2, 2, 1},
                                           FillCase{"PastRightAndBottom", 8, 6, 12, 11},
                                           FillCase{"PastEveryEdge", -1, -1, 10, 8},
                                           FillCase{"WhollyOutside", 10, 0, 14, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Painting, WalkVisitsLetterCellsColumnByColumnWithTheCursor) {
    GameState& s = game.state;
    s.SolutionGrid[3][2] = 65;
    s.SolutionGrid[1][2] = 200;
    s.SolutionGrid[5][1] = 65;
    s.SolutionGrid[25][20] = 90;
    // 64 lies just below 'A' and must not count as a letter, while 200 above must.
    s.SolutionGrid[3][3] = 64;
    s.SolutionGrid[4][4] = boundaryMark;
    // These two letters stand in the border, row 0 and column 0 or row 26 and column 21, which the
    // walk must leave out whatever it holds.
    s.SolutionGrid[0][0] = 65;
    s.SolutionGrid[26][21] = 65;
    std::vector<std::pair<int, int>> visits;
    game.walkBoard([&](std::int16_t column, std::int16_t row) {
        EXPECT_EQ(s.CursorColumn, column);
        EXPECT_EQ(s.CursorRow, row);
        visits.emplace_back(column, row);
    });

    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{1, 5}, {2, 1}, {2, 3}, {20, 25}}));
    // The cursor ends one past the last column and row, 21 and 26. The checks in play rely on this
    // as the place where a finished check leaves it.
    EXPECT_EQ(s.CursorColumn, 21);
    EXPECT_EQ(s.CursorRow, 26);
}

} // namespace
} // namespace pq
