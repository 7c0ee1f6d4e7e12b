/*
 * Runs the crossword generator on small word files with scripted draws and clock readings, and
 * checks it by the order of the records it reads, the cells it writes and the windows it shows. A
 * test writes the file, queues the draws for word 0 and for the attempts that follow, sets the
 * yield at which a cancel is clicked, and then generates. Draws are used strictly in order, so one
 * draw more or fewer in the generator shifts all that come after it. The later tests cover the
 * time limit, cancelling, the end of the program and word files that cannot be used.
 */
#include "generation_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace pq {
namespace {

using test::FixtureRecord;
using test::GenerationTest;
using test::Way;

// Word 0 lies across row 15 from column 4: A in column 4 to H in column 11, boundary marks in
// columns 3 and 12. Record 2 is the short word every file must have; it crosses nothing.
const FixtureRecord firstWordRecord{1, "ABCDEFGH"};
const FixtureRecord shortRecord{2, "QQQ"};

// Both ends are included, so range(100, 500) holds 401 numbers. The first may not be greater than
// the last.
std::vector<std::int32_t> range(std::int32_t from, std::int32_t to) {
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(to - from + 1));
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

// The left side is taken by value and extended, so neither list of the caller changes.
std::vector<std::int32_t> operator+(std::vector<std::int32_t> a,
                                    const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using Generator = GenerationTest;

struct FirstWordCase {
    std::string answer;
    // Left empty, the board form is the same as the answer.
    std::string board;
    bool taken;
};

class FirstWordLength : public GenerationTest,
                        public ::testing::WithParamInterface<FirstWordCase> {};

TEST_P(FirstWordLength, TakesSixToFourteenLettersWithABoardFormOfTheSameLength) {
    const FirstWordCase& c = GetParam();
    writeWordFile({firstWordRecord, shortRecord, {10, c.answer, c.board}});
    // Record 10 is drawn first. If it is refused, the second draw gives record 1, which always
    // suits.
    firstWord(10);
    firstWord(1);
    cancelAtYield(1);
    generate();

    const std::string placed = c.taken ? c.answer : "ABCDEFGH";
    EXPECT_EQ(game.state.WordRecord[0], c.taken ? 10 : 1);
    // A refused record still shows among the reads, followed by the one drawn in its place.
    EXPECT_EQ(reads, (c.taken ? std::vector<std::int32_t>{10} : std::vector<std::int32_t>{10, 1}));
    EXPECT_EQ(game.state.WordText[0], placed);
    // The text read back starts one cell before the word and ends one cell after it, so it takes
    // in both boundary marks. Fourteen letters from column 4 end in column 17, with the mark in
    // column 18.
    EXPECT_EQ(across(3, 15, static_cast<int>(placed.size()) + 2), "\x01" + placed + "\x01");
    EXPECT_EQ(game.state.WordDown[0], 0);
    EXPECT_EQ(game.state.WordRow[0], 15);
    EXPECT_EQ(game.state.WordColumn[0], 4);
}

INSTANTIATE_TEST_SUITE_P(Bounds, FirstWordLength,
                         ::testing::Values(FirstWordCase{"ABCDE", "", false},
                                           FirstWordCase{"ABCDEF", "", true},
                                           FirstWordCase{"ABCDEFGHIJKLMN", "", true},
                                           FirstWordCase{"ABCDEFGHIJKLMNO", "", false},
                                           FirstWordCase{"ABCDEF", "ABCDEFG", false}));

TEST_F(Generator, NeverDrawsRecord500ForTheFirstWord) {
    writeWordFile({firstWordRecord, shortRecord, {499, "ABCDE"}, {500, "ABCDEF"}});
    // The highest draws give 499: 0.9999999 * 500 is 499.99995, and the fraction is dropped.
    // Record 499 has only five letters here, so a second draw is needed, although record 500 would
    // have suited.
    random.draws.push_back(0.9999999);
    firstWord(1);
    cancelAtYield(1);
    generate();

    EXPECT_EQ(reads, (std::vector<std::int32_t>{499, 1}));
    EXPECT_EQ(game.state.WordRecord[0], 1);
}

TEST_F(Generator, ReachesRecord500ThroughTheScan) {
    writeWordFile({firstWordRecord, shortRecord, {499, "XYZ"}, {500, "XYC"}});
    firstWord(1);
    // Down column 6 from row 13: the C of word 0 is the third cell.
    attempt(Way::Down, 6, 13, 499);
    cancelAtYield(2);
    generate();

    // Record 499 is read once when it is drawn, for its length, and again as the first record of
    // the scan. Its Z does not match the C, so the scan goes on to 500, which a draw cannot reach.
    EXPECT_EQ(reads, (std::vector<std::int32_t>{1, 499, 499, 500}));
    EXPECT_EQ(game.state.WordRecord[1], 500);
    EXPECT_EQ(down(6, 12, 5), "\x01XYC\x01");
}

struct StartCase {
    int row;
    int column;
    bool taken;
};

class StartCell : public GenerationTest, public ::testing::WithParamInterface<StartCase> {};

// A start that is not taken gives way to the next attempt, across row 10 from column 10.
TEST_P(StartCell, IsTakenFromRow2AndColumn3) {
    const StartCase& c = GetParam();
    writeWordFile({firstWordRecord, shortRecord});
    firstWord(1);
    // Only direction, row and column are queued, because a refused start gets no record drawn.
    // With a fourth draw here the next attempt would read its values one place off.
    random.draws.insert(random.draws.end(),
                        {0.25, test::drawFor(c.row, 21), test::drawFor(c.column, 17)});
    attempt(Way::Across, 10, 10, 2);
    std::pair<int, int> startAtYield;
    desktop.onYield = [this, &startAtYield] {
        // The start has to be noted at the yield, before the cancel is clicked and the generation
        // winds up.
        startAtYield = {game.state.WordRow[1], game.state.WordColumn[1]};
        game.form4.Command1_Click();
    };
    generate();

    // A refused start does not reach a yield, so the first one belongs to the start that was
    // taken.
    EXPECT_EQ(desktop.yields, 1);
    EXPECT_EQ(startAtYield, c.taken ? std::pair(c.row, c.column) : std::pair(10, 10));
}

INSTANTIATE_TEST_SUITE_P(Bounds, StartCell,
                         ::testing::Values(StartCase{0, 10, false}, StartCase{1, 10, false},
                                           StartCase{2, 10, true}, StartCase{10, 0, false},
                                           StartCase{10, 2, false}, StartCase{10, 3, true}),
                         [](const auto& info) {
                             return "Row" + std::to_string(info.param.row) + "Column" +
                                    std::to_string(info.param.column);
                         });

struct RoomCase {
    const char* name;
    Way way;
    int column;
    int row;
    std::size_t answerLength;
    bool fits;
};

class RoomFromTheStart : public GenerationTest, public ::testing::WithParamInterface<RoomCase> {};

// The first record of a search must fit the cells from the start to the board's edge, 14 at
// most; one that does not is drawn again, here as record 2. None of these lines crosses a word.
TEST_P(RoomFromTheStart, BoundsTheFirstRecordOfTheSearch) {
    const RoomCase& c = GetParam();
    // The string takes the first answerLength letters of the fifteen. Five letters down from row
    // 20 fill rows 20 to 24 and leave row 25 for the closing mark; a sixth would take that row
    // itself. Across from column 16 the same reckoning leaves four letters.
    writeWordFile(
        {firstWordRecord, shortRecord, {100, std::string("KLMNOPQRSTUVWXY", c.answerLength)}});
    firstWord(1);
    attempt(c.way, c.column, c.row, 100);
    // Only the record is drawn again; direction and start stay as they are.
    random.draws.push_back(test::drawFor(2, 500));
    cancelAtYield(2);
    generate();

    // Record 100 is read just once even when it fits, because a line without a letter is not
    // scanned.
    EXPECT_EQ(reads,
              (c.fits ? std::vector<std::int32_t>{1, 100} : std::vector<std::int32_t>{1, 100, 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RoomFromTheStart,
    ::testing::Values(RoomCase{"FiveDownFromRow20", Way::Down, 6, 20, 5, true},
                      RoomCase{"SixDownFromRow20", Way::Down, 6, 20, 6, false},
                      RoomCase{"FourAcrossFromColumn16", Way::Across, 16, 5, 4, true},
                      RoomCase{"FiveAcrossFromColumn16", Way::Across, 16, 5, 5, false},
                      RoomCase{"FourteenDownFromRow2", Way::Down, 15, 2, 14, true},
                      RoomCase{"FifteenDownFromRow2", Way::Down, 15, 2, 15, false},
                      RoomCase{"FifteenAcrossFromColumn3", Way::Across, 3, 5, 15, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BeforeCase {
    const char* name;
    Way way;
    int column;
    int row;
    bool blank;
};

class CellBeforeTheStart : public GenerationTest,
                           public ::testing::WithParamInterface<BeforeCase> {};

// Down from (6, 16) the cell above is word 0's C; across from (13, 15) the cell to the left is
// its closing boundary mark. Each also has a blank on the other side, so the cell looked at
// must be the one that lies along the word's direction.
TEST_P(CellBeforeTheStart, MustBeBlankBeforeARecordIsDrawn) {
    const BeforeCase& c = GetParam();
    // The answer is short enough for all three starts, so only the cell before the start can
    // decide whether record 100 is read.
    writeWordFile({firstWordRecord, shortRecord, {100, "XYZ"}});
    firstWord(1);
    attempt(c.way, c.column, c.row, 100);
    cancelAtYield(2);
    generate();

    // With the cell occupied the attempt ends before a record is drawn, and word 0's record
    // remains the only read.
    EXPECT_EQ(reads, (c.blank ? std::vector<std::int32_t>{1, 100} : std::vector<std::int32_t>{1}));
}

INSTANTIATE_TEST_SUITE_P(Cells, CellBeforeTheStart,
                         ::testing::Values(BeforeCase{"LetterAbove", Way::Down, 6, 16, false},
                                           BeforeCase{"BoundaryMarkToTheLeft", Way::Across, 13, 15,
                                                      false},
                                           BeforeCase{"Blank", Way::Across, 13, 14, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TargetCase {
    std::string drawn;
    bool scanned;
};

class LetterPastTheTarget : public GenerationTest,
                            public ::testing::WithParamInterface<TargetCase> {};

// Down column 6 from row 9: the only letter of the line, word 0's C, is its seventh cell.
TEST_P(LetterPastTheTarget, CountsAsBlankLine) {
    const TargetCase& c = GetParam();
    // The length of the drawn record is the target, the number of cells looked at. KLMNOP covers
    // rows 9 to 14 and misses the C in row 15; KLMNOPC reaches it and also matches it.
    writeWordFile({firstWordRecord, shortRecord, {100, c.drawn}});
    firstWord(1);
    attempt(Way::Down, 6, 9, 100);
    cancelAtYield(2);
    generate();

    // The second read of record 100 is the start of the scan, which needs a letter within the
    // target.
    EXPECT_EQ(reads, (c.scanned ? std::vector<std::int32_t>{1, 100, 100}
                                : std::vector<std::int32_t>{1, 100}));
    EXPECT_EQ(game.state.WordRecord[1], c.scanned ? 100 : 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, LetterPastTheTarget,
                         ::testing::Values(TargetCase{"KLMNOP", false},
                                           TargetCase{"KLMNOPC", true}));

TEST_F(Generator, ShorterRecordLowersTargetByOne) {
    // Record 100 has P where the C lies, and 101 is longer than the target and changes nothing.
    // Record 102 has four letters and lowers the target from 7 to 6, not to 4, which would leave
    // the C outside the line. Record 103 has six letters with the C in sixth place.
    writeWordFile({firstWordRecord,
                   shortRecord,
                   {100, "KLMNOPQ"},
                   {101, "KLMNOPQRS"},
                   {102, "KLMN"},
                   {103, "UVWXYC"}});
    firstWord(1);
    // Down column 6 from row 10: word 0's C is the sixth cell. The target starts at 7.
    attempt(Way::Down, 6, 10, 100);
    cancelAtYield(2);
    generate();

    EXPECT_EQ(reads, (std::vector<std::int32_t>{1, 100, 100, 101, 102, 103}));
    EXPECT_EQ(game.state.WordRecord[1], 103);
    EXPECT_EQ(game.state.WordText[1], "UVWXYC");
    EXPECT_EQ(game.state.WordDown[1], 1);
    EXPECT_EQ(game.state.WordColumn[1], 6);
    EXPECT_EQ(game.state.WordRow[1], 10);
    // Read from row 9, one above the word, to row 16, one below it, where the boundary marks
    // stand.
    EXPECT_EQ(down(6, 9, 8), "\x01UVWXYC\x01");
    EXPECT_EQ(game.state.WordClues[1][2], "PISTA DOIS");
    EXPECT_TRUE(game.state.WordPending[1]);
}

TEST_F(Generator, ShorterRecordThatLeavesABlankLineEndsTheAttempt) {
    writeWordFile({firstWordRecord, shortRecord, {100, "KLMNOPQ"}, {101, "KLMN"}});
    firstWord(1);
    // Down column 6 from row 9: word 0's C is the seventh cell, so a target of 6 leaves no
    // letter in the line.
    attempt(Way::Down, 6, 9, 100);
    cancelAtYield(2);
    generate();

    // The scan stops at 101 and does not read on to 500, since no record can cross anything in a
    // blank line.
    EXPECT_EQ(reads, (std::vector<std::int32_t>{1, 100, 100, 101}));
    EXPECT_EQ(desktop.yields, 2);
}

// The letters are written by the answer's length and matched by the board form's, so a record
// whose two forms differ could write past its line.
TEST_F(Generator, PassesOverARecordWhoseAnswerAndBoardFormDifferInLength) {
    // Record 102 comes before 103, and its board form has the C in the right place, so only its
    // longer answer keeps it out.
    writeWordFile({firstWordRecord,
                   shortRecord,
                   {101, "KLMNOP"},
                   {102, "UVWXYCAB", "UVWXYC"},
                   {103, "UVWXYC"}});
    firstWord(1);
    attempt(Way::Down, 6, 10, 101);
    cancelAtYield(2);
    generate();

    EXPECT_EQ(reads, (std::vector<std::int32_t>{1, 101, 101, 102, 103}));
    EXPECT_EQ(game.state.WordRecord[1], 103);
    EXPECT_EQ(down(6, 9, 8), "\x01UVWXYC\x01");
}

TEST_F(Generator, EmptyAnswerStartsANewAttempt) {
    // The answer field stays blank while the board form holds a letter. Such a record has no
    // length to use as a target, so it is read once and no scan follows.
    writeWordFile({firstWordRecord, shortRecord, {100, "", "X"}});
    firstWord(1);
    attempt(Way::Down, 6, 10, 100);
    cancelAtYield(2);
    generate();

    EXPECT_EQ(reads, (std::vector<std::int32_t>{1, 100}));
    EXPECT_EQ(game.state.WordRecord[1], 0);
}

// The second word is what sets the cases apart: it decides what stands in (7, 17) when word 3 is
// tried.
struct AfterCellCase {
    const char* name;
    FixtureRecord secondWord;
    Way way;
    int column;
    int row;
    bool accepted;
};

class CellAfterTheWord : public GenerationTest,
                         public ::testing::WithParamInterface<AfterCellCase> {};

// Word 1 runs down column 5 from row 12 and puts an O in row 17. Word 3 is tried across row
// 17 from column 4, three letters over that O, so that the cell after it is (7, 17), which word
// 2 leaves as a letter, a boundary mark or a blank.
TEST_P(CellAfterTheWord, MustBeBlank) {
    const AfterCellCase& c = GetParam();
    // KLMBNOP shares its B with word 0 in row 15, three rows below its start. RSTDUVW down column
    // 7 leaves a V in (7, 17), DU from row 15 closes there with its boundary mark, and RSTEUVW
    // runs down column 8 and leaves the cell blank.
    writeWordFile({firstWordRecord, shortRecord, {100, "KLMBNOP"}, c.secondWord, {102, "XOY"}});
    firstWord(1);
    attempt(Way::Down, 5, 12, 100);
    attempt(c.way, c.column, c.row, 101);
    attempt(Way::Across, 4, 17, 102);
    // Words 1, 2 and 3 take one attempt each, so the fourth yield comes after word 3 has been
    // tried.
    cancelAtYield(4);
    generate();

    // If word 2 did not go in as planned, the cell after word 3 would prove nothing.
    ASSERT_EQ(game.state.WordRecord[2], 101);
    EXPECT_EQ(game.state.WordRecord[3], c.accepted ? 102 : 0);
    // When word 3 is refused, nothing of it may have been written; the O of word 1 stands alone.
    EXPECT_EQ(across(4, 17, 3), c.accepted ? "XOY" : " O ");
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellAfterTheWord,
    ::testing::Values(AfterCellCase{"Letter", {101, "RSTDUVW"}, Way::Down, 7, 12, false},
                      AfterCellCase{"BoundaryMark", {101, "DU"}, Way::Down, 7, 15, false},
                      AfterCellCase{"Blank", {101, "RSTEUVW"}, Way::Down, 8, 12, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Generator, BoundaryMarkInTheLineFailsEveryRecordAndTheScanEndsPast500) {
    // Record 50 has the same answer as 100 but is not read, because the scan runs upwards from the
    // drawn record and does not start again at 1.
    writeWordFile({firstWordRecord,
                   shortRecord,
                   {50, "KLMNOP"},
                   {100, "KLMNOP"},
                   {101, "QRSTUV"},
                   {103, "UVWXYC"}});
    firstWord(1);
    // Down column 3 from row 12: word 0's leading boundary mark is the fourth cell.
    attempt(Way::Down, 3, 12, 100);
    // The next attempt draws a new direction and start.
    attempt(Way::Down, 6, 10, 103);
    cancelAtYield(3);
    generate();

    // Record 100 appears twice, once as drawn and once as the start of the scan. The unnamed
    // records have 20 letters, so they do not lower the target and the scan reaches 500.
    EXPECT_EQ(reads, (std::vector<std::int32_t>{1, 100} + range(100, 500) +
                      std::vector<std::int32_t>{103, 103}));
    // From row 11 to row 18 the column holds only word 0's mark in row 15, so the failed scan
    // wrote nothing.
    EXPECT_EQ(down(3, 11, 8), "    \x01   ");
    EXPECT_EQ(game.state.WordRecord[1], 103);
    EXPECT_EQ(game.state.WordColumn[1], 6);
    EXPECT_EQ(game.state.WordRow[1], 10);
}

TEST_F(Generator, RefusesRecordsThatThePreviousGenerationLeftInTheTable) {
    writeWordFile({firstWordRecord, shortRecord, {103, "UVWXYC"}, {104, "UVWXYC"}});
    firstWord(1);
    attempt(Way::Down, 6, 10, 103);
    cancelAtYield(2);
    generate();
    ASSERT_EQ(game.state.WordRecord[1], 103);

    // Slot 0 holds record 1 too, but word 0 is never tested against the table; slot 1 still
    // holds 103 while word 1 is sought again.
    reads.clear();
    // The cancel set above compares this count with 2, so it has to start from zero again to work
    // in the second run.
    desktop.yields = 0;
    firstWord(1);
    attempt(Way::Down, 6, 10, 103);
    generate();

    EXPECT_EQ(game.state.WordRecord[0], 1);
    // The draw reads 103 for its length, but the scan passes over it without a second read,
    // because its number is still in the table. Record 104 has the same answer and is taken.
    EXPECT_EQ(reads, (std::vector<std::int32_t>{1, 103, 104}));
    EXPECT_EQ(game.state.WordRecord[1], 104);
}

// Nothing but word 0 ever fits this file, so attempts go on until the time limit.
class TimeLimit : public GenerationTest {
protected:
    std::vector<int> barAtYield;
    int barAtMessage = -1;
    bool progressShownAtMessage = false;

    void SetUp() override {
        GenerationTest::SetUp();
        writeWordFile({firstWordRecord, shortRecord});
        firstWord(1);
        desktop.onYield = [this] { barAtYield.push_back(game.form4.ProgressBar1.value); };
        // The bar and the window are noted while the message is up, because both are reset or
        // closed by the time the generation returns.
        desktop.onMessage = [this](const MessageRequest&) {
            barAtMessage = game.form4.ProgressBar1.value;
            progressShownAtMessage = game.form4.loaded && game.form4.visible;
        };
    }

    void expectTimeLimitMessage() {
        ASSERT_EQ(desktop.messages.size(), 1u);
        const MessageRequest& m = desktop.messages[0];
        EXPECT_EQ(m.text, "Impossível Gerar Cruzada!\r\rTente Novamente.");
        EXPECT_EQ(m.title, "Varlindo");
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
        EXPECT_EQ(m.icon, MessageIcon::Critical);
        EXPECT_TRUE(progressShownAtMessage);
    }
};

TEST_F(TimeLimit, StrikesOnceMoreThan99SecondsHavePassedAndReloadsTheMainWindow) {
    // The seed, word 0 placed (the count starts a second before), then one reading an attempt.
    clock.script = {36000.0, 36000.0, 36000.0, 36098.9, 36099.0};
    const std::uint32_t instance = game.form1.instance;
    generate();

    expectTimeLimitMessage();
    // The count starts at 35999. The first attempt, at 36000, finds 1 second gone, and the second,
    // at 36098.9, finds 99.9, which counts as 99 and still passes. The third finds 100 and
    // strikes. The bar moves only after the yield, so each yield sees the value of the attempt
    // before.
    EXPECT_EQ(barAtYield, (std::vector<int>{0, 1}));
    EXPECT_EQ(barAtMessage, 99);
    expectBackAtStart(instance);
}

TEST_F(TimeLimit, AcrossMidnightCountsOnFromTheDayBefore) {
    // The count starts at 86399.5 - 1 = 86398.5. A reading of 0.3 becomes 86400.3, which makes 1.8
    // seconds and counts as 1; 98.4 makes 99.9 and passes, and 98.6 makes 100.1 and strikes.
    clock.script = {86399.0, 86399.5, 86399.9, 0.3, 5.0, 60.0, 98.4, 98.6};
    generate();

    expectTimeLimitMessage();
    EXPECT_EQ(barAtYield, (std::vector<int>{0, 1, 1, 6, 61}));
    EXPECT_EQ(barAtMessage, 99);
}

TEST_F(TimeLimit, IsTestedBeforeACancel) {
    clock.script = {36000.0, 36000.0, 36100.0};
    // The cancel is asked for while word 0 is still being read, so it is already waiting when the
    // first attempt finds 101 seconds gone. The time limit wins, and its message appears.
    onRead = [this](std::int32_t) { game.form4.Command1_Click(); };
    generate();

    expectTimeLimitMessage();
    EXPECT_EQ(desktop.yields, 0);
}

// The cancel is read only after the first yield, where nothing clicks here.
TEST_F(TimeLimit, IsReachedThoughAnEarlierGenerationLeftACancel) {
    // Were this flag still in force, the run would end at the first yield without a message.
    game.state.CancelRequested = true;
    clock.script = {36000.0, 36000.0, 36000.0, 36100.0};
    generate();

    expectTimeLimitMessage();
    EXPECT_EQ(desktop.yields, 1);
}

TEST_F(Generator, CancelDuringTheFirstWordActsAtTheFirstAttemptAfterItsTimeTest) {
    writeWordFile({firstWordRecord, shortRecord});
    firstWord(1);
    onRead = [this](std::int32_t) { game.form4.Command1_Click(); };
    const std::uint32_t instance = game.form1.instance;
    generate();

    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(desktop.yields, 1);
    EXPECT_EQ(reads, std::vector<std::int32_t>{1});
    // The seed, word 0 placed, the first attempt's time test.
    EXPECT_EQ(clock.readings, 3);
    // The bar has moved to 1 although the generation was cancelled, so the cancel is acted on
    // after the bar is set.
    EXPECT_EQ(game.form4.ProgressBar1.value, 1);
    // A cancel loads the main window afresh, which raises its instance number by one.
    expectBackAtStart(instance);
}

TEST_F(Generator, CancelDuringAScanActsAtTheNextAttempt) {
    writeWordFile({firstWordRecord, shortRecord, {100, "KLMNOP"}});
    firstWord(1);
    attempt(Way::Down, 3, 12, 100);
    onRead = [this](std::int32_t n) {
        if (n == 300) {
            game.form4.Command1_Click();
            // A second click while the first is still waiting must change nothing.
            game.form4.Command1_Click();
        }
    };
    generate();

    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(desktop.yields, 2);
    // The scan is not broken off at record 300; it runs to the end, and the cancel takes effect at
    // the yield of the next attempt.
    EXPECT_EQ(reads.back(), 500);
    EXPECT_FALSE(game.form4.loaded);
}

// A click on the picture show's last picture ends the program while the generator yields.
TEST_F(Generator, ProgramEndedDuringTheYieldStopsItWithoutTouchingAnythingMore) {
    // Record 100 would fit the scripted line at once, so if the generator went on after the yield,
    // it would show in the reads.
    writeWordFile({firstWordRecord, shortRecord, {100, "XYC"}});
    firstWord(1);
    attempt(Way::Down, 6, 13, 100);
    desktop.onYield = [this] { game.endProgram(); };
    const std::uint32_t instance = game.form1.instance;
    generate();

    EXPECT_TRUE(desktop.ended);
    EXPECT_EQ(desktop.yields, 1);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(reads, std::vector<std::int32_t>{1});
    EXPECT_EQ(clock.readings, 3);
    // After a cancel the bar stands at 1, but here it is still 0: the end of the program is tested
    // straight after the yield, before the bar is set.
    EXPECT_EQ(game.form4.ProgressBar1.value, 0);
    EXPECT_EQ(game.form1.instance, instance);
    EXPECT_EQ(desktop.shown.size(), 2u); // Form1 at start, Form4
}

TEST_F(Generator, StartsEveryGenerationWithClearedGridsAndTheWordColours) {
    writeWordFile({firstWordRecord, shortRecord});
    // Cells at opposite corners, the second one in the margin beyond the last row and column, show
    // that the whole grids are cleared.
    game.state.SolutionGrid[1][1] = 'X';
    game.state.PlayerGrid[26][21] = 'Y';
    firstWord(1);
    cancelAtYield(1);
    generate();

    EXPECT_EQ(cell(1, 1), blankCell);
    EXPECT_EQ(game.state.PlayerGrid[26][21], emptyPlayerCell);
    EXPECT_EQ(desktop.yields, 1);
    EXPECT_EQ(game.state.WordColour,
              (std::array<std::uint8_t, wordCount>{1, 2, 4, 5, 6, 9, 10, 12, 13, 14}));
    // The generator is seeded once, with the clock reading taken at the start.
    EXPECT_EQ(random.seeds, std::vector<double>{36000.0});
}

TEST_F(Generator, ShowsTheProgressWindowOverADisabledMainWindowWhileItWorks) {
    writeWordFile({firstWordRecord, shortRecord});
    firstWord(1);
    bool disabled = false;
    bool startDisabled = false;
    bool startVisible = false;
    bool newEnabled = false;
    Picture window;
    // The values are copied out during the yield, because the cancel that follows loads the main
    // window again with its starting values.
    desktop.onYield = [&] {
        disabled = !game.form1.enabled;
        startDisabled = !game.form1.Command2.enabled;
        startVisible = game.form1.Command2.visible;
        newEnabled = game.form1.Command1.enabled;
        window = game.form1.surface.persistentImage();
        game.form4.Command1_Click();
    };
    generate();

    EXPECT_TRUE(disabled);
    EXPECT_TRUE(startDisabled);
    EXPECT_TRUE(startVisible);
    EXPECT_TRUE(newEnabled);
    ASSERT_EQ(desktop.shown.size(), 4u); // Form1 at start, Form4, then Form5 and Form1 again
    EXPECT_EQ(desktop.shown[1], &game.form4);
    // The set-up bar: an empty white box in a black outline below the board.
    ASSERT_EQ(window.width, 640);
    // The outline runs from (500, 460) to (601, 470) and leaves 100 by 9 white pixels inside.
    EXPECT_EQ(window.at(500, 460), colour::black);
    EXPECT_EQ(window.at(601, 470), colour::black);
    EXPECT_EQ(window.at(501, 461), colour::white);
    EXPECT_EQ(window.at(600, 469), colour::white);
    EXPECT_EQ(window.at(499, 460), colour::cyan);
    EXPECT_EQ(window.at(602, 471), colour::cyan);
}

struct BadFileCase {
    const char* name;
    std::function<void(GenerationTest&)> write;
    std::string reason;
};

class BadWordFile : public GenerationTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadWordFile, IsRefusedWithAMessageBeforeTheProgressWindowOpens) {
    GetParam().write(*this);
    const std::uint32_t instance = game.form1.instance;
    generate();

    ASSERT_EQ(desktop.messages.size(), 1u);
    const MessageRequest& m = desktop.messages[0];
    // The reason and the full path are joined by a colon and a carriage return.
    EXPECT_EQ(m.text, GetParam().reason + ":\r" + wordFile().string());
    EXPECT_EQ(m.title, "Varlindo");
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_EQ(m.icon, MessageIcon::Critical);
    // The file is checked before the progress window is shown, so a refused file does not make it
    // appear even briefly.
    EXPECT_EQ(std::count(desktop.shown.begin(), desktop.shown.end(), &game.form4), 0);
    EXPECT_EQ(desktop.yields, 0);
    expectBackAtStart(instance);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadWordFile,
    ::testing::Values(
        BadFileCase{"Missing", [](GenerationTest&) {}, "Arquivo de palavras não encontrado"},
        BadFileCase{"AFolder",
                    [](GenerationTest& t) { std::filesystem::create_directory(t.wordFile()); },
                    "Arquivo de palavras não encontrado"},
        // Opening a pipe with no writer would block for good.
        BadFileCase{"APipe",
                    [](GenerationTest& t) { ASSERT_EQ(::mkfifo(t.wordFile().c_str(), 0644), 0); },
                    "Arquivo de palavras não encontrado"},
        BadFileCase{"Only499Records",
                    [](GenerationTest& t) {
                        t.writeWordFile({firstWordRecord, shortRecord}, 499);
                    },
                    "O arquivo de palavras tem menos de 500 registros"},
        BadFileCase{"LastRecordCutShort",
                    [](GenerationTest& t) {
                        auto bytes = test::wordFileBytes({firstWordRecord, shortRecord});
                        // One byte less makes the last record incomplete, and an incomplete record
                        // does not count.
                        bytes.pop_back();
                        t.writeBytes(bytes);
                    },
                    "O arquivo de palavras tem menos de 500 registros"},
        BadFileCase{"NoFirstWordBelow500",
                    [](GenerationTest& t) {
                        // Each record fails in its own way: five letters, three letters, fifteen
                        // letters, two forms of different length, and a good word whose number the
                        // draw for word 0 cannot give.
                        t.writeWordFile({{1, "ABCDE"},
                                         shortRecord,
                                         {3, "ABCDEFGHIJKLMNO"},
                                         {4, "ABCDEF", "ABCDE"},
                                         {500, "ABCDEFGH"}});
                    },
                    "O arquivo de palavras não tem palavra de 6 a 14 letras entre os registros 1 "
                    "a 499"},
        BadFileCase{"NoShortWordBelow500",
                    [](GenerationTest& t) {
                        // A start across from column 16 has room for four letters only. Without
                        // such a word among the records that can be drawn, the draw there could go
                        // on without end, and record 500 does not help because it is not drawn.
                        t.writeWordFile({firstWordRecord, {2, "QQQQQ"}, {500, "QQQ"}});
                    },
                    "O arquivo de palavras não tem palavra de até 4 letras entre os registros 1 a "
                    "499"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Generator, FailedReadDuringTheGenerationEndsItWithAMessage) {
    writeWordFile({firstWordRecord, shortRecord});
    firstWord(1);
    bool progressShown = false;
    // The file has passed its check and word 0 is placed when it is emptied, so the failure
    // strikes a read in the middle of the search.
    desktop.onYield = [this] { std::filesystem::resize_file(wordFile(), 0); };
    desktop.onMessage = [this, &progressShown](const MessageRequest&) {
        progressShown = game.form4.loaded && game.form4.visible;
    };
    const std::uint32_t instance = game.form1.instance;
    generate();

    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              "Erro ao ler o arquivo de palavras:\r" + wordFile().string());
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(progressShown);
    expectBackAtStart(instance);
}

// Records rewritten under a running generation can make a draw miss for ever; the time limit
// and the cancel still end it.
struct ChangedRecordsCase {
    const char* name;
    // Chooses the loop that is caught by the change: the draws for word 0, or the draws for the
    // first record of a search.
    bool duringFirstWord;
    bool cancel;
};

class ChangedRecords : public GenerationTest,
                       public ::testing::WithParamInterface<ChangedRecordsCase> {};

TEST_P(ChangedRecords, EndTheGenerationAtTheTimeLimitOrOnCancel) {
    const ChangedRecordsCase& c = GetParam();
    writeWordFile({firstWordRecord, shortRecord});
    firstWord(1);
    // Every record becomes a word of 20 letters, which fits nowhere.
    const auto rewrite = [this] { writeWordFile({}); };
    bool rewritten = false;
    if (c.duringFirstWord) {
        onRead = [&](std::int32_t) {
            // The check of the file reads records too, before the progress window is loaded.
            // Rewriting them then would have the file refused, and the loop under test would not
            // be reached.
            if (game.form4.loaded && !rewritten) {
                rewritten = true;
                rewrite();
            }
        };
    }
    desktop.onYield = [&] {
        // The first yield of the search cases does the rewriting; the cancel comes only at the
        // third, when draws have already missed.
        if (!c.duringFirstWord && !rewritten) {
            rewritten = true;
            rewrite();
        } else if (c.cancel && desktop.yields == 3) {
            game.form4.Command1_Click();
        }
    };
    // Each reading moves the clock on by a second, so the limit is reached after about a hundred
    // readings without waiting.
    clock.step = 1.0;
    const std::uint32_t instance = game.form1.instance;
    generate();

    EXPECT_TRUE(rewritten);
    EXPECT_GE(desktop.yields, c.cancel ? 3 : 10) << "the loop yields now and then";
    if (c.cancel) {
        EXPECT_TRUE(desktop.messages.empty());
    } else {
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, "Impossível Gerar Cruzada!\r\rTente Novamente.");
    }
    expectBackAtStart(instance);
}

INSTANTIATE_TEST_SUITE_P(Stages, ChangedRecords,
                         ::testing::Values(ChangedRecordsCase{"FirstWordTimeLimit", true, false},
                                           ChangedRecordsCase{"FirstWordCancel", true, true},
                                           ChangedRecordsCase{"SearchTimeLimit", false, false},
                                           ChangedRecordsCase{"SearchCancel", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pq
