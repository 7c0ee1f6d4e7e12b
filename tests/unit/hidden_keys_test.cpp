/*
 * Checks what the play form does on Shift+Ctrl+Alt key combinations: F shows all the letters for
 * five seconds, and the digits 1 to 9 mark every word but word 0 as solved and move the start time
 * back. The fixture's fake clock drives the tests, since its onRead hook lets them look at the
 * picture while the key handler is still waiting. Parameterised suites built on the same fixture
 * cover the length of the wait, the accepted key and shift values, and the digits.
 */
#include "play_fixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace pq {
namespace {

using test::blanks;
using test::codesOf;

// Sum of the shift bits: Shift is 1, Ctrl is 2 and Alt is 4, so 6 is Ctrl+Alt without Shift.
constexpr int shiftCtrlAlt = 7;
constexpr int keyF = 70;

class HiddenKeys : public test::PlayTest {
protected:
    // What the reveal has painted when its wait begins.
    std::optional<Picture> atTheWait;
    // Stays at -1 if the handler never reads the clock, which keeps that case apart from zero
    // paints.
    int paintsAtTheWait = -1;

    void reveal() {
        const Surface& window = form1.surface;
        // The handler does not return until its wait is over, so the picture is taken from inside
        // its first clock reading. With persistent drawing on, the letters go into the persistent
        // image and not onto the screen, so that image is the one to copy.
        clock.onRead = [this, &window] {
            if (!atTheWait) {
                atTheWait =
                    window.persistentDrawing() ? window.persistentImage() : window.screenImage();
                paintsAtTheWait = desktop.paints;
            }
        };
        keyDown(keyF, shiftCtrlAlt);
        clock.onRead = nullptr;
    }

    // Whether two pictures differ only inside the glyph rectangles of letter cells.
    ::testing::AssertionResult sameOutsideLetterCells(const Picture& a, const Picture& b) const {
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                // Cells are 16 pixels square with an 8 by 12 glyph at the top left, and cell (1,
                // 1) starts at pixel (32, 64). For x = 37, 37 / 16 - 1 gives column 1, and 37 % 16
                // = 5 lies inside the glyph. The range checks must come before the SolutionGrid
                // lookup, because border pixels give columns and rows outside the grid.
                const int column = x / 16 - 1;
                const int row = y / 16 - 3;
                const bool inGlyph = x % 16 < 8 && y % 16 < 12 && column >= 1 && column <= 20 &&
                                     row >= 1 && row <= 25 &&
                                     isLetterCell(s.SolutionGrid[row][column]);
                if (!inGlyph && a.at(x, y) != b.at(x, y)) {
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    void expectEveryWordShows(const Picture& picture, bool solvedOnly) {
        for (int k = 0; k < wordCount; ++k) {
            const std::string& letters = test::placements()[k].letters;
            std::vector<int> expected = codesOf(letters);
            // Solved letters are judged cell by cell from the player's grid, so any other cell is
            // expected as a blank, code 32.
            if (solvedOnly) {
                const std::string player = playerLetters(k);
                for (std::size_t m = 0; m < letters.size(); ++m) {
                    // The cast keeps letter codes above 127, such as \x80, from turning negative
                    // where char is signed.
                    if (!isLetterCell(static_cast<std::uint8_t>(player[m]))) {
                        expected[m] = 32;
                    }
                }
            }
            EXPECT_EQ(wordGlyphs(picture, k), expected) << "word " << k;
        }
    }
};

// Word 4 (MAÇÃ) is solved and word 5 (SOL) half typed.
TEST_F(HiddenKeys, RevealShowsEveryLetterAtOnceAndLeavesOnlyTheSolvedOnes) {
    makeBoardReady();
    solve(4);
    form1.surface.refresh();
    select(5);
    type("SO");
    const Picture before = screen();
    // The fake clock moves on a quarter second per reading, so the wait ends without real time
    // passing.
    clock.step = 0.25;

    reveal();

    ASSERT_TRUE(atTheWait);
    EXPECT_EQ(paintsAtTheWait, 1);
    expectEveryWordShows(*atTheWait, false);
    EXPECT_TRUE(sameOutsideLetterCells(*atTheWait, before));

    expectEveryWordShows(screen(), true);
    EXPECT_EQ(wordGlyphs(screen(), 4), codesOf("MA\x80\xC7"));
    EXPECT_EQ(wordGlyphs(screen(), 5), blanks(3));
    EXPECT_TRUE(sameOutsideLetterCells(screen(), before));
    // Still the one paint counted when the wait began: hiding the letters adds none.
    EXPECT_EQ(desktop.paints, 1);

    EXPECT_EQ(s.SelectedWord, noWordSelected);
    EXPECT_EQ(cursor(), std::pair(21, 26));
    // The typed letters survive but the selection does not, so the L that would complete SOL
    // changes nothing on the screen.
    EXPECT_EQ(s.TypedLetters, "SO");
    const Picture afterReveal = screen();
    type("L");
    EXPECT_EQ(screen().pixels, afterReveal.pixels);
}

// After "&Novo" the main window is fresh, with persistent drawing on, and the grids are the old
// game's: nothing may show before the handler returns.
TEST_F(HiddenKeys, RevealAtTheStartButtonPaintsOnlyIntoThePersistentImage) {
    makeBoardReady();
    solve(4);
    // The answer is queued first because the click asks its question before it returns.
    desktop.answers.push_back(MessageAnswer::Yes);
    form1.Command1_Click();
    ASSERT_TRUE(form1.Command2.visible);
    ASSERT_TRUE(form1.surface.persistentDrawing());
    const Picture screenBefore = screen();
    const Picture persistentBefore = persistent();
    clock.step = 0.25;

    reveal();

    ASSERT_TRUE(atTheWait);
    expectEveryWordShows(*atTheWait, false);
    EXPECT_TRUE(sameOutsideLetterCells(*atTheWait, persistentBefore));
    expectEveryWordShows(persistent(), true);
    EXPECT_TRUE(sameOutsideLetterCells(persistent(), persistentBefore));
    EXPECT_EQ(desktop.paints, 0);
    EXPECT_EQ(screen().pixels, screenBefore.pixels);
    EXPECT_EQ(cursor(), std::pair(21, 26));
}

TEST_F(HiddenKeys, RevealBeforeTheFirstGameWaitsAndPaintsNothing) {
    const Picture before = persistent();
    clock.step = 0.25;
    reveal();
    EXPECT_EQ(persistent().pixels, before.pixels);
    EXPECT_EQ(desktop.paints, 0);
    // The clock moves on after a reading, so now less step is the last value the wait saw.
    EXPECT_GE(clock.now - clock.step, 36005.0);
    EXPECT_EQ(s.SelectedWord, noWordSelected);
}

struct WaitCase {
    const char* name;
    std::deque<double> readings;
    // Counts the first reading, which starts the wait.
    int readingsTaken;
};

class RevealWait : public HiddenKeys, public ::testing::WithParamInterface<WaitCase> {};

// After the scripted readings the clock jumps far ahead, so a wait that misses its end still
// stops, but reads more.
TEST_P(RevealWait, EndsAtTheFirstReadingFiveSecondsOn) {
    const WaitCase& c = GetParam();
    makeBoardReady();
    clock.script = c.readings;
    clock.now = 90000.0;
    std::vector<int> hiddenAt;
    clock.onRead = [this, &hiddenAt] { hiddenAt.push_back(glyphAt(screen(), 4, 15)); };
    keyDown(keyF, shiftCtrlAlt);

    EXPECT_EQ(clock.readings, c.readingsTaken);
    EXPECT_TRUE(clock.script.empty());
    // The letter is already up at the first reading and still there at the last; only afterwards
    // is the cell blank.
    EXPECT_EQ(hiddenAt, std::vector<int>(static_cast<std::size_t>(c.readingsTaken), 'C'));
    EXPECT_EQ(glyphAt(screen(), 4, 15), 32);
}

// Both scripts have a reading just short of five seconds. Across midnight, 86398 + 5 - 86400 =
// 3.0, so 2.99 is still too early.
INSTANTIATE_TEST_SUITE_P(
    Clocks, RevealWait,
    ::testing::Values(WaitCase{"SameDay", {36000.0, 36001.0, 36004.99, 36005.0}, 4},
                      WaitCase{"AcrossMidnight", {86398.0, 86399.9, 0.1, 2.99, 3.0}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShiftCase {
    const char* name;
    int key;
    int shift;
    bool acts;
};

class HiddenKeyCombination : public HiddenKeys, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(HiddenKeyCombination, ActsOnlyWithShiftCtrlAndAltTogether) {
    const ShiftCase& c = GetParam();
    makeBoardReady();
    clock.step = 1.0;
    const double startTime = s.StartTime;
    // Named variables, so that the checks after the call can show that the handler left both
    // values unchanged.
    auto key = static_cast<std::int16_t>(c.key);
    auto shift = static_cast<std::int16_t>(c.shift);
    form1.Form_KeyDown(key, shift);

    EXPECT_EQ(key, c.key);
    EXPECT_EQ(shift, c.shift);
    // Both the reveal and the digits read the clock, so a reading is the sign that the combination
    // was accepted.
    EXPECT_EQ(clock.readings > 0, c.acts);
    if (!c.acts) {
        EXPECT_DOUBLE_EQ(s.StartTime, startTime);
        for (int k = 0; k < wordCount; ++k) {
            EXPECT_TRUE(s.WordPending[k]) << k;
        }
    }
}

// The keys '0' and ':' are the codes just outside '1' to '9', and 97 and 105 are the keypad
// digits, which do not count.
INSTANTIATE_TEST_SUITE_P(
    Keys, HiddenKeyCombination,
    ::testing::Values(
        ShiftCase{"ShiftCtrlAltF", keyF, 7, true}, ShiftCase{"CtrlAltF", keyF, 6, false},
        ShiftCase{"ShiftCtrlF", keyF, 3, false}, ShiftCase{"ShiftAltF", keyF, 5, false},
        ShiftCase{"F", keyF, 0, false}, ShiftCase{"ShiftCtrlAlt1", '1', 7, true},
        ShiftCase{"CtrlAlt1", '1', 6, false}, ShiftCase{"ShiftCtrlAlt9", '9', 7, true},
        ShiftCase{"ShiftCtrlAlt0", '0', 7, false}, ShiftCase{"ShiftCtrlAltKeypad1", 97, 7, false},
        ShiftCase{"ShiftCtrlAltKeypad9", 105, 7, false},
        ShiftCase{"ShiftCtrlAltColon", ':', 7, false}, ShiftCase{"ShiftCtrlAltG", 'G', 7, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DigitCase {
    int key;
    double secondsBack;
};

class DigitCombination : public HiddenKeys, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitCombination, CountsWords1To9AsSolvedAndMovesTheStartBack) {
    const DigitCase& c = GetParam();
    makeBoardReady();
    clock.now = 50000.0;
    // Clears earlier screen changes, so the later call reports only what the key press caused.
    form1.surface.takeScreenChanges();
    keyDown(c.key, shiftCtrlAlt);

    EXPECT_DOUBLE_EQ(s.StartTime, 50000.0 - c.secondsBack);
    // Word 0 stays pending, which keeps the game unfinished and the timer running.
    EXPECT_TRUE(s.WordPending[0]);
    for (int k = 1; k < wordCount; ++k) {
        EXPECT_FALSE(s.WordPending[k]) << k;
        EXPECT_FALSE(form1.Label2[k].foreColour.has_value()) << k;
    }
    EXPECT_FALSE(form1.surface.takeScreenChanges()) << "nothing reached the screen";
    EXPECT_TRUE(form1.Timer1.enabled);
}

// The seconds are 60 times the key code: '1' is 49, and 49 * 60 = 2940.
INSTANTIATE_TEST_SUITE_P(Keys, DigitCombination,
                         ::testing::Values(DigitCase{'1', 2940}, DigitCase{'5', 3180},
                                           DigitCase{'9', 3420}));

// The 90 seconds already played are dropped, as the new start is counted back from the clock: 2940
// + 30 = 2970 seconds, or 49.5 minutes, recorded as 49.
TEST_F(HiddenKeys, ADigitCombinationThenWord0FinishesWithTheStartMovedBack) {
    makeBoardReady();
    clock.now = s.StartTime + 90;
    keyDown('1', shiftCtrlAlt);
    ASSERT_TRUE(form1.Timer1.enabled);
    clock.now += 30;
    solve(0);

    EXPECT_FALSE(form1.Timer1.enabled);
    EXPECT_FALSE(form1.Command1.enabled);
    EXPECT_EQ(s.MinutesTaken, 49);
}

} // namespace
} // namespace pq
