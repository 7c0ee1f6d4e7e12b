/*
 * Generates one whole puzzle in the set-up and checks the state, labels and pixels that the
 * finished generator leaves behind. The first three words are scripted, so their places and
 * colours can be checked against fixed numbers; the other words are checked by formulas on the
 * column and row that the state holds for them. Tests read the window's persistent image, which
 * has to agree with the solution grid, the word table and the separate board image.
 */
#include "generation_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pq {
namespace {

using test::FixtureRecord;
using test::Way;

// Every answer is a row of A's, record n holding 3 + n % 12 of them, so every line that holds
// a letter has a word to fit and a whole puzzle comes together.
class BoardFrame : public test::GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        std::vector<FixtureRecord> records;
        for (int n = 1; n <= wordFileRecords; ++n) {
            // Record 5 gets 3 + 5 = 8 letters, record 11 gets 14 and record 12 gets 3 + 0 = 3, so
            // the lengths run from 3 to 14.
            records.emplace_back(n, std::string(static_cast<std::size_t>(3 + n % 12), 'A'));
        }
        writeWordFile(records);
        firstWord(5);
        // Word 1 down column 5 from row 2, fourteen letters down to word 0.
        attempt(Way::Down, 5, 2, 11);
        // Word 2 across row 10 from column 3, the leftmost start, three letters to word 1.
        attempt(Way::Across, 3, 10, 12);
        // At a thousandth of a second a reading, some 99,000 readings fit into the 99 seconds a
        // generation may take, so the time limit does not cut the search short.
        clock.step = 0.001;
        generate();
    }

    const Picture& window() const { return game.form1.surface.persistentImage(); }
};

TEST_F(BoardFrame, HandsTheBoardToThePlayer) {
    const Form1& f = game.form1;
    const GameState& s = game.state;
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(f.Command2.visible);
    EXPECT_TRUE(f.Command1.visible);
    EXPECT_TRUE(f.Command1.enabled);
    EXPECT_TRUE(f.enabled);
    EXPECT_TRUE(f.Timer1.enabled);
    EXPECT_TRUE(f.Image2.enabled);
    EXPECT_FALSE(f.surface.persistentDrawing());
    EXPECT_FALSE(game.form4.loaded);
    EXPECT_EQ(game.form4.ProgressBar1.value, 100);
    EXPECT_EQ(game.files.file(s.FileNumber), nullptr);
    EXPECT_EQ(s.CursorColumn, 0);
    EXPECT_EQ(s.CursorRow, 0);
    EXPECT_EQ(s.ClueSet, 1);
    // The clock moves on by one step at a reading, so this says that the start time was the last
    // reading taken.
    EXPECT_DOUBLE_EQ(s.StartTime, clock.now - clock.step);
    for (int k = 0; k < wordCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(f.Label1[k].enabled);
        EXPECT_TRUE(f.Label1[k].bold);
        EXPECT_TRUE(f.Label2[k].bold);
        EXPECT_EQ(f.Label2[k].caption, "Pista um");
        EXPECT_TRUE(s.WordPending[k]);
        // A record may serve one word only, so its number is found once in the table.
        EXPECT_EQ(std::count(s.WordRecord.begin(), s.WordRecord.end(), s.WordRecord[k]), 1);
    }
}

TEST_F(BoardFrame, FramesEveryLetterCellInAnEmptyWhiteBox) {
    int letterCells = 0;
    for (int c = 1; c <= 20; ++c) {
        for (int r = 1; r <= 25; ++r) {
            // Blanks and boundary marks get no box.
            if (!isLetterCell(cell(c, r))) {
                continue;
            }
            ++letterCells;
            SCOPED_TRACE(testing::Message() << "cell " << c << ", " << r);
            // A box is 17 pixels wide and high with its outline. Neighbours share an edge: the
            // right side of column c, at 16c + 26, is the left side of column c + 1, at 16(c + 1)
            // + 10.
            for (int i = 0; i <= 16; ++i) {
                EXPECT_EQ(window().at(16 * c + 10 + i, 16 * r + 45), colour::black);
                EXPECT_EQ(window().at(16 * c + 10 + i, 16 * r + 61), colour::black);
                EXPECT_EQ(window().at(16 * c + 10, 16 * r + 45 + i), colour::black);
                EXPECT_EQ(window().at(16 * c + 26, 16 * r + 45 + i), colour::black);
            }
        }
    }
    // White is only in the boxes, each 15 by 15 with no letter, and in the set-up bar.
    const auto white = std::count(window().pixels.begin(), window().pixels.end(), colour::white);
    EXPECT_EQ(white, 225 * letterCells + 100 * 9);
}

TEST_F(BoardFrame, MarksEachWordBesideItsFirstCellInItsColour) {
    const GameState& s = game.state;
    // The fixed pixels below hold only if record 12 became word 2 as scripted.
    ASSERT_EQ(s.WordRecord[2], 12);
    // The leftmost across word: first cell in column 3, row 10.
    const Label& across = game.form1.Label1[2];
    // 16 * 3 - 2 = 46 and 16 * 10 + 47 = 207.
    EXPECT_EQ(across.left, 46);
    EXPECT_EQ(across.top, 207);
    EXPECT_EQ(across.caption, "2");
    // The colour mark is an upright bar, outlined from (54, 206) to (57, 220) and filled from (55,
    // 207) to (56, 219). Cyan lies to its left, and to its right comes the black edge of the cell
    // at 16 * 3 + 10 = 58.
    EXPECT_EQ(window().at(54, 206), colour::lightGrey);
    EXPECT_EQ(window().at(57, 220), colour::lightGrey);
    EXPECT_EQ(window().at(55, 207), 4);
    EXPECT_EQ(window().at(56, 219), 4);
    EXPECT_EQ(window().at(53, 213), colour::cyan);
    EXPECT_EQ(window().at(58, 213), colour::black);

    // A down word from row 2, column 5.
    const Label& down = game.form1.Label1[1];
    EXPECT_EQ(down.left, 91);
    EXPECT_EQ(down.top, 61);
    EXPECT_EQ(down.caption, " 1");
    // For a down word the bar lies flat above the cell, outlined from (91, 73) to (105, 76). The
    // cell's top edge follows at 16 * 2 + 45 = 77.
    EXPECT_EQ(window().at(91, 73), colour::lightGrey);
    EXPECT_EQ(window().at(105, 76), colour::lightGrey);
    EXPECT_EQ(window().at(92, 74), 2);
    EXPECT_EQ(window().at(104, 75), 2);
    EXPECT_EQ(window().at(98, 72), colour::cyan);
    EXPECT_EQ(window().at(98, 77), colour::black);

    for (int k = 0; k < wordCount; ++k) {
        SCOPED_TRACE(k);
        const int c = s.WordColumn[k];
        const int r = s.WordRow[k];
        const Label& label = game.form1.Label1[k];
        // One character is enough, as the word numbers run from 0 to 9.
        const std::string digit(1, static_cast<char>('0' + k));
        if (s.WordDown[k] != 0) {
            EXPECT_EQ(label.caption, " " + digit);
            EXPECT_EQ(label.left, 16 * c + 11);
            EXPECT_EQ(label.top, 16 * r + 29);
            EXPECT_EQ(window().at(16 * c + 18, 16 * r + 42), s.WordColour[k]);
        } else {
            EXPECT_EQ(label.caption, digit);
            EXPECT_EQ(label.left, 16 * c - 2);
            EXPECT_EQ(label.top, 16 * r + 47);
            EXPECT_EQ(window().at(16 * c + 8, 16 * r + 53), s.WordColour[k]);
        }
    }
    EXPECT_EQ(game.form1.Label1[0].caption, "0");
    // Word 0 starts in column 4, row 15, so this is the top left pixel inside its bar, in the
    // first word colour.
    EXPECT_EQ(window().at(71, 287), 1);
}

TEST_F(BoardFrame, CopiesTheBoardImageOntoTheWindow) {
    const Picture& board = game.form1.boardImage.persistentImage();
    // The first four rows and columns are left out of the comparison.
    for (int y = 4; y < board.height; ++y) {
        for (int x = 4; x < board.width; ++x) {
            ASSERT_EQ(window().at(x, y), board.at(x, y)) << x << ", " << y;
        }
    }
    // Once the handler returns the window is repainted from what was drawn.
    game.form1.surface.refresh();
    EXPECT_EQ(game.form1.surface.screenImage().pixels, window().pixels);
}

} // namespace
} // namespace pq
