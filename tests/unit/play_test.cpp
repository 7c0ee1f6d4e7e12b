/*
 * Plays the game key by key on the fixture's board of ten words: selecting a word, typing letters,
 * jumping over cells already solved and having the finished word checked. Most tests call
 * makeBoardReady first, then select and type, and read the outcome from the game state, the
 * message boxes and the glyphs found in the pictures. Typed letters are painted on the screen
 * alone; a check repaints the board image and the window's persistent picture, which reach the
 * screen at the next refresh. For that reason many tests name the picture they look at, and some
 * refresh before they compare.
 */
#include "play_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace {

using test::blanks;
using test::codesOf;

using Play = test::PlayTest;

struct KeyCase {
    const char* name;
    int code;
    int selected;        // the word selected afterwards
    std::string typed;   // TypedLetters afterwards
    int clueSet;         // afterwards
    bool handled = true; // the key reached the key routine
};

class KeyTable : public Play, public ::testing::WithParamInterface<KeyCase> {};

// Word 5 (SOL, across from (3, 2)) is selected with its S typed.
TEST_P(KeyTable, EachKeyHasItsOwnEffect) {
    const KeyCase& c = GetParam();
    // Preparing the board shows the clues once, which moves ClueSet from 0 to 1; that is why 1
    // means unchanged in the table and Plus gives 2.
    makeBoardReady();
    select(5);
    type("S");
    // A key that reaches the key routine turns this off, so setting it first makes even a key
    // without any other effect show whether it got through.
    s.BlinkOn = true;

    const std::int16_t keyAfter = press(c.code);

    // Backspace is the one key of the table whose code is cleared, and it is also the one that
    // does not reach the key routine.
    EXPECT_EQ(keyAfter, c.code == 8 ? 0 : c.code);
    EXPECT_EQ(s.SelectedWord, c.selected);
    EXPECT_EQ(s.TypedLetters, c.typed);
    EXPECT_EQ(s.ClueSet, c.clueSet);
    EXPECT_EQ(s.BlinkOn, !c.handled);
    if (c.selected == 5) {
        // The cursor stands on the cell after the last typed letter: column 4 after S, column 5
        // after SO.
        const int expectedColumn = 3 + static_cast<int>(c.typed.size());
        EXPECT_EQ(cursor(), std::pair(expectedColumn, 2));
        EXPECT_EQ(glyphAt(screen(), 3, 2), 'S');
        EXPECT_EQ(glyphAt(screen(), 4, 2), c.typed == "SO" ? 'O' : 32);
    } else {
        const test::Placement& p = test::placements()[static_cast<std::size_t>(c.selected)];
        // No word is solved here, so a newly selected word has no letters to jump over and the
        // cursor waits on its first cell. The S typed for word 5 is gone from the screen.
        EXPECT_EQ(cursor(), std::pair(p.column, p.row));
        EXPECT_EQ(glyphAt(screen(), 3, 2), 32);
    }
}

// Control codes 0, 3, 7 and 9 select the word of that number just as the digits do, but 8 is
// Backspace and 10 selects nothing. Slash, Colon, At, Bracket, Backquote and Brace are the direct
// neighbours of the digit and letter ranges and catch a bound that is off by one. The codes above
// 127 must not be folded into plain letters.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(KeyCase{"Digit3", '3', 3, "", 1}, KeyCase{"Digit0", '0', 0, "", 1},
                      KeyCase{"Digit9", '9', 9, "", 1}, KeyCase{"CtrlC", 3, 3, "", 1},
                      KeyCase{"ControlCode0", 0, 0, "", 1}, KeyCase{"CtrlG", 7, 7, "", 1},
                      KeyCase{"Tab", 9, 9, "", 1}, KeyCase{"SmallLetter", 'o', 5, "SO", 1},
                      KeyCase{"CapitalLetter", 'O', 5, "SO", 1}, KeyCase{"Plus", '+', 5, "S", 2},
                      KeyCase{"Backspace", 8, 5, "S", 1, false}, KeyCase{"LineFeed", 10, 5, "S", 1},
                      KeyCase{"Enter", 13, 5, "S", 1}, KeyCase{"Escape", 27, 5, "S", 1},
                      KeyCase{"Space", ' ', 5, "S", 1}, KeyCase{"Minus", '-', 5, "S", 1},
                      KeyCase{"Slash", '/', 5, "S", 1}, KeyCase{"Colon", ':', 5, "S", 1},
                      KeyCase{"At", '@', 5, "S", 1}, KeyCase{"Bracket", '[', 5, "S", 1},
                      KeyCase{"Backquote", '`', 5, "S", 1}, KeyCase{"Brace", '{', 5, "S", 1},
                      KeyCase{"SmallOTilde", 0xF5, 5, "S", 1},
                      KeyCase{"CapitalOTilde", 0xD5, 5, "S", 1},
                      KeyCase{"SmallCCedilla", 0xE7, 5, "S", 1},
                      KeyCase{"SmallYDiaeresis", 0xFF, 5, "S", 1},
                      KeyCase{"SmallSCaron", 0x9A, 5, "S", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Play, KeysDoNothingBeforeTheBoardIsReady) {
    s.BlinkOn = true;
    // Discards the changes left by the start, so that the check below reports just what the keys
    // did.
    form1.surface.takeScreenChanges();
    for (const int code : {int{'3'}, int{'A'}, int{'+'}, 3}) {
        EXPECT_EQ(press(code), code);
    }
    EXPECT_EQ(press(8), 0);

    EXPECT_EQ(s.SelectedWord, noWordSelected);
    EXPECT_EQ(s.TypedLetters, "");
    EXPECT_EQ(s.ClueSet, 0);
    EXPECT_TRUE(s.BlinkOn);
    EXPECT_FALSE(form1.surface.takeScreenChanges()) << "nothing reached the screen";
    EXPECT_EQ(form1.Label2[0].caption, "");
}

TEST_F(Play, AClickOnAWordNumberSelectsThatWord) {
    makeBoardReady();
    form1.Label1_Click(7);
    EXPECT_EQ(s.SelectedWord, 7);
    EXPECT_EQ(cursor(), std::pair(18, 3));
    type("RI");
    EXPECT_EQ(s.TypedLetters, "RI");
    // Word 7 runs down from (18, 3), so its second letter stands one row lower.
    EXPECT_EQ(glyphAt(screen(), 18, 4), 'I');
}

TEST_F(Play, ALetterWithNoWordSelectedChangesNothing) {
    makeBoardReady();
    form1.surface.takeScreenChanges();
    type("Aa");
    EXPECT_FALSE(form1.surface.takeScreenChanges()) << "nothing reached the screen";

    // Solving the word deselects it but leaves TypedLetters at SOL, so a further letter must be
    // refused because no word is selected, not because the text is empty.
    solve(5);
    // A copy is needed, as screen() returns a reference to the picture that typing would change.
    const Picture before = screen();
    type("M");
    EXPECT_EQ(s.TypedLetters, "SOL");
    EXPECT_EQ(screen().pixels, before.pixels);
}

TEST_F(Play, SelectionBlanksTypedLettersOfOtherWordsAndKeepsSolvedOnes) {
    makeBoardReady();
    solve(4);
    // Until a repaint the screen shows word 4 as typed, MACA; the refresh brings up the accented
    // letters that are expected below.
    form1.surface.refresh();
    select(5);
    type("SO");
    ASSERT_EQ(glyphAt(screen(), 4, 2), 'O');
    // The timer paints its mark, code 22, in the cursor's cell (5, 2), so the selection that
    // follows has to blank that cell as well as the two letters.
    form1.Timer1_Timer();
    ASSERT_EQ(glyphAt(screen(), 5, 2), 22);
    const Picture persistentBefore = persistent();

    select(6);

    EXPECT_EQ(wordGlyphs(screen(), 5), blanks(3));
    EXPECT_EQ(wordGlyphs(screen(), 4), codesOf("MA\x80\xC7"));
    for (const int k : {0, 1, 2, 3, 6, 7, 8, 9}) {
        EXPECT_EQ(wordGlyphs(screen(), k), blanks(test::placements()[k].letters.size())) << k;
    }
    EXPECT_EQ(persistent().pixels, persistentBefore.pixels);
}

TEST_F(Play, SelectingTheSelectedWordAgainRestartsIt) {
    makeBoardReady();
    const Picture boardImage = form1.boardImage.persistentImage();
    select(5);
    type("SO");
    select(5);
    EXPECT_EQ(form1.boardImage.persistentImage().pixels, boardImage.pixels);
    EXPECT_EQ(s.TypedLetters, "");
    EXPECT_EQ(cursor(), std::pair(3, 2));
    EXPECT_EQ(wordGlyphs(screen(), 5), blanks(3));
    // All three letters are needed again. Had the earlier SO been kept, the word would have been
    // complete too soon and refused.
    type("SOL");
    EXPECT_FALSE(s.WordPending[5]);
}

// cursor and collected are the state after typing; checked tells that the word became complete,
// was judged right and was deselected.
struct CrossingCase {
    const char* name;
    int word;
    std::string typed;
    std::pair<int, int> cursor;
    std::string collected;
    bool checked;
};

class CrossingLetters : public Play, public ::testing::WithParamInterface<CrossingCase> {};

// With word 0, CANETA, solved.
TEST_P(CrossingLetters, AreJumpedOverAndTakenIntoTheWord) {
    const CrossingCase& c = GetParam();
    makeBoardReady();
    // Fills row 15 from column 4 to 9, which gives word 1 its last letter, word 2 its first and
    // word 3 its third.
    solve(0);
    ASSERT_FALSE(s.WordPending[0]);

    select(c.word);
    type(c.typed);

    EXPECT_EQ(s.TypedLetters, c.collected);
    EXPECT_EQ(cursor(), c.cursor);
    EXPECT_EQ(s.WordPending[c.word], !c.checked);
    EXPECT_EQ(s.SelectedWord, c.checked ? noWordSelected : c.word);
    EXPECT_TRUE(desktop.messages.empty());
}

// In Inside, P and A fill (8, 13) and (8, 14), the T at (8, 15) is taken from CANETA and the
// cursor goes on to (8, 16). In AtTheEnd the crossing A completes BOLA, so the check runs straight
// after the L. The cursor (21, 26) is where the check leaves it.
INSTANTIATE_TEST_SUITE_P(
    Words, CrossingLetters,
    ::testing::Values(CrossingCase{"AtTheStart", 2, "", {7, 16}, "E", false},
                      CrossingCase{"AtTheStartThenTyped", 2, "LA", {21, 26}, "ELA", true},
                      CrossingCase{"Inside", 3, "PA", {8, 16}, "PAT", false},
                      CrossingCase{"InsideThenTyped", 3, "PAO", {21, 26}, "PATO", true},
                      CrossingCase{"AtTheEnd", 1, "BOL", {21, 26}, "BOLA", true},
                      CrossingCase{"None", 5, "SO", {5, 2}, "SO", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Play, TheCrossingCellIsNotRepaintedWhenJumped) {
    makeBoardReady();
    solve(0);
    select(3);
    type("PA");
    EXPECT_EQ(wordGlyphs(screen(), 3), (std::vector<int>{'P', 'A', 'T', 32}));
}

TEST_F(Play, ASolvedWordSelectedAgainIsCheckedAtOnceAndRightAgain) {
    makeBoardReady();
    solve(4);
    const Board player = s.PlayerGrid;
    // Every cell already holds a solved letter, so the selection jumps over them all and completes
    // the word without a key. The letters come from the player's grid, which holds the plain MACA
    // that the answer needs.
    select(4);

    EXPECT_EQ(s.TypedLetters, "MACA");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_FALSE(s.WordPending[4]);
    EXPECT_EQ(s.PlayerGrid, player);
    EXPECT_EQ(form1.Label2[4].foreColour, colour::lightRed);
    EXPECT_TRUE(form1.Label2[4].strikethrough);
    EXPECT_EQ(s.SelectedWord, noWordSelected);
    EXPECT_EQ(cursor(), std::pair(21, 26));
}

// Word 4 is answered MACA and shown MAÇÃ.
TEST_F(Play, ARightWordGoesIntoThePlayersGridAndTheBoardImage) {
    makeBoardReady();
    select(4);
    type("MAC");
    ASSERT_EQ(wordGlyphs(screen(), 4), (std::vector<int>{'M', 'A', 'C', 32}));
    type("A");

    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(playerLetters(4), "MACA");
    EXPECT_FALSE(s.WordPending[4]);
    const Label& line = form1.Label2[4];
    EXPECT_EQ(line.foreColour, colour::lightRed);
    EXPECT_TRUE(line.strikethrough);
    EXPECT_TRUE(line.bold);
    EXPECT_FALSE(form1.Label2[3].foreColour.has_value());
    EXPECT_FALSE(form1.Label2[3].strikethrough);
    EXPECT_EQ(s.SelectedWord, noWordSelected);
    EXPECT_EQ(cursor(), std::pair(21, 26));

    // The pictures take the board's own letters, codes 128 and 199 for the last two, while the
    // player's grid above keeps the plain ones.
    const std::vector<int> shown = codesOf("MA\x80\xC7");
    EXPECT_EQ(wordGlyphs(form1.boardImage.persistentImage(), 4), shown);
    EXPECT_EQ(wordGlyphs(persistent(), 4), shown);
    EXPECT_EQ(wordGlyphs(persistent(), 5), blanks(3));
    // The check draws persistently and must switch back, or the letters typed next would survive a
    // repaint.
    EXPECT_FALSE(form1.surface.persistentDrawing());
    // Until the window repaints, the screen still shows what was typed.
    EXPECT_EQ(wordGlyphs(screen(), 4), (std::vector<int>{'M', 'A', 'C', 'A'}));
    form1.surface.refresh();
    EXPECT_EQ(wordGlyphs(screen(), 4), shown);
}

// Word 6 is shown as MAR on the board.
TEST_F(Play, TheAnswerDecidesNotTheLettersOnTheBoard) {
    makeBoardReady();
    // Changes the answer alone. The board still holds MAR, so typing what the board shows is
    // refused, and the right MAS goes into the player's grid while the picture shows MAR.
    s.WordText[6] = "MAS";
    solve(5);
    select(6);
    type("MAR");
    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(s.WordPending[6]);
    select(6);
    type("MAS");
    EXPECT_EQ(desktop.messages.size(), 1u);
    EXPECT_FALSE(s.WordPending[6]);
    EXPECT_EQ(playerLetters(6), "MAS");
    EXPECT_EQ(wordGlyphs(persistent(), 6), codesOf("MAR"));

    // Letters reach the check as capitals, so an answer in small letters is never right.
    s.WordText[7] = "rio";
    select(7);
    type("rio");
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_TRUE(s.WordPending[7]);
}

// Word 1, BOLA, crosses the solved CANETA in its last cell.
TEST_F(Play, AWrongWordIsRefusedAndBlankedWhileSolvedLettersStay) {
    makeBoardReady();
    solve(0);
    const Board player = s.PlayerGrid;
    select(1);
    int selectedDuringTheBox = -1;
    // Reads the selection while the box is open, to show that the word is deselected after the
    // message and not before it.
    desktop.onMessage = [&](const MessageRequest&) { selectedDuringTheBox = s.SelectedWord; };
    // Three letters are enough: the A of CANETA is taken as the fourth, so BOXA is checked.
    type("BOX");

    ASSERT_EQ(desktop.messages.size(), 1u);
    const MessageRequest& box = desktop.messages[0];
    EXPECT_EQ(box.text, "Palavra Incorreta!\r\rTente Novamente.");
    EXPECT_EQ(box.title, "Varlindo");
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(selectedDuringTheBox, 1);

    EXPECT_TRUE(s.WordPending[1]);
    EXPECT_EQ(s.PlayerGrid, player);
    EXPECT_FALSE(form1.Label2[1].foreColour.has_value());
    EXPECT_FALSE(form1.Label2[1].strikethrough);
    EXPECT_EQ(s.SelectedWord, noWordSelected);
    EXPECT_EQ(cursor(), std::pair(21, 26));

    const std::vector<int> shown{32, 32, 32, 'A'};
    EXPECT_EQ(wordGlyphs(form1.boardImage.persistentImage(), 1), shown);
    EXPECT_EQ(wordGlyphs(persistent(), 1), shown);
    EXPECT_EQ(wordGlyphs(persistent(), 0), codesOf("CANETA"));
    EXPECT_FALSE(form1.surface.persistentDrawing());
    form1.surface.refresh();
    EXPECT_EQ(wordGlyphs(screen(), 1), shown);
}

TEST_F(Play, TheCheckPaintsNothingButLetterCells) {
    makeBoardReady();
    Surface& board = form1.boardImage;
    // Gives the whole image one colour, so any paint outside the glyph rectangles stands out.
    board.fillBox(0, 0, board.width() - 1, board.height() - 1, 3);
    const Picture before = board.persistentImage();
    solve(5);

    const Picture& after = board.persistentImage();
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            // Turns the pixel back into its cell: (64, 80) gives column 3 and row 2, the first
            // cell of word 5.
            const int column = x / 16 - 1;
            const int row = y / 16 - 3;
            // The tests for column and row come before the grid is read, since pixels near the top
            // and left edges give negative indexes; x below 16 gives column -1.
            const bool inGlyph = x % 16 < 8 && y % 16 < 12 && column >= 1 && row >= 1 &&
                                 isLetterCell(s.SolutionGrid[row][column]);
            if (!inGlyph) {
                ASSERT_EQ(after.at(x, y), before.at(x, y)) << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace pq
