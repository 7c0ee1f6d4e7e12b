/*
 * Drives the timer handler by hand and reads the glyph in one cell after every tick. The mark,
 * glyph 22, and a blank, glyph 32, take turns on the screen image, while the persistent image
 * stays as it was. One parameterised check is repeated after different keys, and the other tests
 * move the cursor past solved cells or off the board. The board has to be made ready before a word
 * is selected or typed.
 */
#include "play_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pq {
namespace {

class Blink : public test::PlayTest {
protected:
    // The glyph in the cell after each of n ticks.
    std::vector<int> ticks(int n, int column, int row) {
        std::vector<int> shown;
        for (int i = 0; i < n; ++i) {
            form1.Timer1_Timer();
            shown.push_back(glyphAt(screen(), column, row));
        }
        return shown;
    }
};

struct LeadIn {
    const char* name;
    std::function<void(test::PlayTest&)> keys;
};

class BlinkAfter : public Blink, public ::testing::WithParamInterface<LeadIn> {};

// Word 5 (SOL) is selected with its S typed, so the cursor stands on (4, 2).
TEST_P(BlinkAfter, MarksAndBlanksTheCursorCellByTurns) {
    makeBoardReady();
    select(5);
    type("S");
    GetParam().keys(*this);
    // Copied after the keys, so that the comparison at the end measures the ticks alone.
    const Picture persistentBefore = persistent();

    EXPECT_EQ(ticks(4, 4, 2), (std::vector<int>{22, 32, 22, 32}));
    EXPECT_EQ(glyphAt(screen(), 3, 2), 'S');
    EXPECT_EQ(persistent().pixels, persistentBefore.pixels);
}

INSTANTIATE_TEST_SUITE_P(Keys, BlinkAfter,
                         ::testing::Values(LeadIn{"ALetter", [](test::PlayTest&) {}},
                                           LeadIn{"PlusWhileTheMarkShows",
                                                  [](test::PlayTest& t) {
                                                      // This tick puts the mark up. After the plus key the
                                                      // blink has to start afresh, so the next tick shows
                                                      // 22 again and not 32.
                                                      t.form1.Timer1_Timer();
                                                      ASSERT_TRUE(t.s.BlinkOn);
                                                      t.press('+');
                                                  }},
                                           LeadIn{"IgnoredKeyWhileTheMarkShows",
                                                  [](test::PlayTest& t) {
                                                      t.form1.Timer1_Timer();
                                                      t.press(' ');
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Blink, TheMarkFollowsTheCursorPastSolvedCells) {
    makeBoardReady();
    solve(0);
    select(3);
    type("P");
    EXPECT_EQ(ticks(1, 8, 14), std::vector<int>{22});
    // The A goes into (8, 14). The cell below it, (8, 15), holds the T of solved word 0, so the
    // cursor goes on to (8, 16).
    type("A");
    EXPECT_EQ(ticks(1, 8, 16), std::vector<int>{22});
    EXPECT_EQ(glyphAt(screen(), 8, 15), 'T');
}

TEST_F(Blink, NothingBlinksOnAMarginCell) {
    makeBoardReady();
    s.BlinkOn = true;
    // Taking the changes here empties the list, so whatever is taken after the ticks comes from
    // them.
    form1.surface.takeScreenChanges();
    ticks(3, 0, 0);
    EXPECT_FALSE(form1.surface.takeScreenChanges()) << "nothing reached the screen";
    EXPECT_TRUE(s.BlinkOn);

    select(5);
    type("SOX");
    // With its third letter typed the word is full, and the cursor stands past the 20 columns and
    // 25 rows of the board.
    ASSERT_EQ(cursor(), std::pair(21, 26));
    form1.surface.takeScreenChanges();
    ticks(3, 0, 0);
    EXPECT_FALSE(form1.surface.takeScreenChanges()) << "nothing reached the screen";
}

} // namespace
} // namespace pq
