/*
 * Checks how the clue lines are filled from the stored clues, on a started game that needs no word
 * file because the tests write the clues into the state themselves. A call to show the clues first
 * moves on to the next set, going from 3 back to 1, and then writes the caption of every line in
 * UTF-8, lower-cased after its first character. Setting the set number to 0 beforehand therefore
 * brings up set 1.
 */
#include "support/Scripted.h"

#include "core/Game.h"

#include <gtest/gtest.h>

#include <string>

namespace pq {
namespace {

class ClueDisplay : public ::testing::Test {
protected:
    test::ScriptedDesktop desktop;
    test::ScriptedClock clock;
    test::ScriptedRandom random;
    Game game{desktop, clock, random, {}, "/nonexistent"};

    void SetUp() override { game.start(); }
};

// "P", the set and the word number: a clue that tells where it came from.
std::string clueOf(int set, int k) {
    // Set 2 of word 7 gives "P27". The capital comes first and digits have no case, so the text is
    // shown unchanged.
    return {'P', static_cast<char>('0' + set), static_cast<char>('0' + k)};
}

struct ClueCase {
    std::string stored; // Windows-1252, as the word file holds it
    std::string shown;  // UTF-8
};

TEST_F(ClueDisplay, KeepsTheFirstCharacterAndTurnsTheRestToLowerCase) {
    const std::vector<ClueCase> cases{
        {"CAPITAL DO BRASIL", "Capital do brasil"},
        {"\xC1RVORE DE NATAL", "Árvore de natal"},
        {"rio", "rio"},
        {"X", "X"},
        {"2 + 2 = 4", "2 + 2 = 4"},
        {" LEADING BLANK", " leading blank"},
        {"", ""},
        {"\xC9 \xC0 \xC7\xC3O \xDA\xD5\xCA\xD4", "É à ção úõêô"},
        {"<b>A&B</b>", "<b>a&b</b>"},
    };
    // There is one clue line for each word, so the table may not have more cases than words.
    ASSERT_LE(cases.size(), static_cast<std::size_t>(wordCount));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        game.state.WordClues[i][1] = cases[i].stored;
    }
    game.state.ClueSet = 0;
    game.ShowClues();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        // In " LEADING BLANK" the blank counts as the first character, so the L is lowered too.
        EXPECT_EQ(game.form1.Label2[i].caption, cases[i].shown) << cases[i].stored;
    }
}

TEST_F(ClueDisplay, TurnsTheSetsInTheOrderOneTwoThreeOne) {
    for (int k = 0; k < wordCount; ++k) {
        for (int set = 1; set <= 3; ++set) {
            game.state.WordClues[k][set] = clueOf(set, k);
        }
    }
    game.state.ClueSet = 0;
    for (int set : {1, 2, 3, 1}) {
        game.ShowClues();
        EXPECT_EQ(game.state.ClueSet, set);
        for (int k = 0; k < wordCount; ++k) {
            EXPECT_EQ(game.form1.Label2[k].caption, clueOf(set, k));
        }
    }
}

TEST_F(ClueDisplay, SolvedLineKeepsItsColourAndStrikethrough) {
    Label& line = game.form1.Label2[4];
    line.foreColour = colour::lightRed;
    line.strikethrough = true;
    line.bold = true;
    game.state.WordClues[4][2] = "SEGUNDA PISTA";
    game.state.ClueSet = 1;
    // The click goes from set 1 to set 2 and may replace the caption only, not the look that marks
    // the line as solved.
    game.form1.Image2_Click();

    EXPECT_EQ(game.state.ClueSet, 2);
    EXPECT_EQ(line.caption, "Segunda pista");
    EXPECT_EQ(line.foreColour, colour::lightRed);
    EXPECT_TRUE(line.strikethrough);
    EXPECT_TRUE(line.bold);
    // A line that was given no colour still has none.
    EXPECT_FALSE(game.form1.Label2[3].foreColour.has_value());
}

} // namespace
} // namespace pq
