/*
 * Calls the word list code directly, along two paths. List text goes through checkText to
 * checkSource, while WordFileCheck builds a binary word file in memory, damages it, writes it out
 * and has checkWordFile read it back. Both paths end in a list of Problem values, which the tests
 * search by place, rule and a piece of the message. The dictionary and the font measure are made
 * once, on first use, and shared by the tests.
 */
#include "ClueWidth.h"
#include "Fixture.h"
#include "WordList.h"

#include "core/WordFile.h"
#include "fonts/GameFont.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace pq::test {
namespace {

using namespace pq::wordlist;
namespace fs = std::filesystem;

const Dictionary& dictionary() {
    static const Dictionary words = fixtureDictionary();
    return words;
}

// If the font can't be measured, the initializer records a failure in the test that first asks,
// and it runs only once. The measure that always gives 0 then lets the later tests go on.
const ClueWidth& gameWidth() {
    static const ClueWidth width = [] {
        std::string error;
        std::optional<ClueWidth> measure = gameClueWidth(error);
        EXPECT_TRUE(measure) << error;
        return measure.value_or([](std::string_view) { return 0; });
    }();
    return width;
}

std::vector<Problem> checkText(const std::string& text, const ClueWidth& width = gameWidth()) {
    return checkSource(text, fixtureName, {dictionary(), width, clueLineWidth}).problems;
}

std::string where(int line) {
    return std::string(fixtureName) + ":" + std::to_string(line);
}

std::string listing(const std::vector<Problem>& problems) {
    std::string out;
    for (const Problem& p : problems) {
        out += format(p) + "\n";
    }
    return out;
}

// Place and rule must match exactly and the fragment must occur in the message of that same
// problem. Other problems in the list are ignored, so a test that wants none, or an exact number,
// has to check that itself.
bool holds(const std::vector<Problem>& problems, const std::string& at, std::string_view rule,
           std::string_view fragment) {
    return std::any_of(problems.begin(), problems.end(), [&](const Problem& p) {
        return p.where == at && p.rule == rule && p.message.find(fragment) != std::string::npos;
    });
}

// The other tests rest on this one: as the untouched list has no problems, whatever they find
// comes from the lines they change.
TEST(WordListSource, FixtureListPasses) {
    const FixtureList list;
    const Parsed parsed = parseSource(list.text(), fixtureName);
    EXPECT_EQ(parsed.entries.size(), 500u);
    const std::vector<Problem> problems = checkText(list.text());
    EXPECT_TRUE(problems.empty()) << listing(problems);
}

TEST(WordListSource, AnswerAndBoardFormComeFromTheWord) {
    FixtureList list;
    list.line(firstRecordLine) = "ação | Gesto | Obra | Movimento";
    list.line(firstRecordLine + 1) = "ônibus | Transporte | Coletivo | Condução";
    const Parsed parsed = parseSource(list.text(), fixtureName);
    ASSERT_GE(parsed.entries.size(), 2u);
    EXPECT_EQ(parsed.entries[0].answer, "ACAO");
    // The answer drops the accents, while the board form keeps them as code page 850 capitals, one
    // byte a letter: 0x80 is Ç and 0xC7 is Ã. Clues use Windows-1252 instead, where ç is 0xE7 and
    // ã is 0xE3.
    EXPECT_EQ(parsed.entries[0].board, "A\x80\xC7O");
    EXPECT_EQ(parsed.entries[1].answer, "ONIBUS");
    EXPECT_EQ(parsed.entries[1].board, "\xE2NIBUS");
    EXPECT_EQ(parsed.entries[1].clues[2], "Condu\xE7\xE3o") << "clues are Windows-1252";
    EXPECT_EQ(parsed.entries[0].where, where(firstRecordLine));
}

TEST(WordListSource, BrokenRecordIsRefusedWithItsRuleAndLine) {
    // Several cases sit right at a limit: the long clue has 33 bytes, one over, while the row of
    // 32 capital Ms fits in bytes and fails only by its width. "pé" counts as 2 letters though it
    // takes 3 bytes in UTF-8. The clues "Uma acao rápida" and "CASA de campo" show that accents
    // and case don't hide the answer. The last case holds Windows-1252 bytes, which are not valid
    // UTF-8.
    const struct {
        const char* line;
        const char* rule;
        const char* fragment;
    } cases[] = {
        {"guarda-chuva | Protege da chuva | Abre e fecha | Tem varetas", "answer letters",
         "\"-\" in \"guarda-chuva\""},
        {"søl | Astro | Estrela | Luz", "answer letters", "\"ø\""},
        {"ÿes | Letra | Sinal | Marca", "encoding", "no capital in code page 850"},
        {"Ação | Gesto | Obra | Movimento", "word", "small letters"},
        {"xyzzy | Gesto | Obra | Movimento", "dictionary", "\"xyzzy\""},
        {"pé | Parte do corpo | Base | Medida", "too short", "2 letters"},
        {"inconstitucionalissimamente | Gesto | Obra | Movimento", "too long", "27 letters"},
        {"ação |  | Obra | Movimento", "empty clue", "clue 1 is empty"},
        {"ação | Obra | Movimento", "clues", "2 clues"},
        {"ação | Obra | Movimento | Gesto | Extra", "clues", "4 clues"},
        {"ação", "clues", "0 clues"},
        {"ação | Gesto feito com muita boa vontade | Obra | Movimento", "clue bytes", "33 bytes"},
        {"ação | Gesto <b> | Obra | Movimento", "clue text", "\"<\""},
        {"ação | Gesto & obra | Obra | Movimento", "clue text", "\"&\""},
        {"ação | Gesto\tfeito | Obra | Movimento", "clue text", "control code 9"},
        {"ação | Gesto ☺ | Obra | Movimento", "encoding", "clue 1 holds \"☺\""},
        {"ação | Obra | OBRA | Movimento", "clues", "clue 2 reads the same as clue 1"},
        {"ação | Uma acao rápida | Obra | Movimento", "own answer", "clue 1"},
        {"casa | Obra | Movimento | CASA de campo", "own answer", "clue 3"},
        {"ação | MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM | Obra | Movimento", "clue width", "px wide"},
        {"palaab | Primeira | Segunda | Terceira", "duplicate",
         "as \"palaab\" does at lista.txt:5"},
        {"a\xE7\xE3o | Gesto | Obra | Movimento", "encoding", "not valid UTF-8"},
    };
    const int line = firstRecordLine + 6;
    for (const auto& c : cases) {
        // A fresh list for each case keeps one broken line from adding problems to the next.
        FixtureList list;
        list.line(line) = c.line;
        const std::vector<Problem> problems = checkText(list.text());
        EXPECT_TRUE(holds(problems, where(line), c.rule, c.fragment)) << c.line << "\n"
                                                                      << listing(problems);
    }
}

// The answer is sought as a whole word, so "casa" within "Casamento" or "Casarão" is allowed.
TEST(WordListSource, CluesMayHoldTheAnswerInsideALongerWord) {
    FixtureList list;
    list.line(firstRecordLine) = "casa | Casamento | Casarão antigo | Lugar de morar";
    const std::vector<Problem> problems = checkText(list.text());
    EXPECT_TRUE(problems.empty()) << listing(problems);
}

TEST(WordListSource, TwoWordsWithOneAnswerAreDuplicates) {
    FixtureList list;
    list.line(10) = "sábia | Mulher sensata | Douta | Instruída";
    list.line(12) = "sabia | Conhecia | Estava ciente | Tinha noção";
    const std::vector<Problem> problems = checkText(list.text());
    EXPECT_TRUE(holds(problems, where(12), "duplicate", "SABIA")) << listing(problems);
    EXPECT_TRUE(holds(problems, where(12), "duplicate", "lista.txt:10")) << listing(problems);
}

TEST(WordListSource, ProblemsAreReportedInLineOrder) {
    FixtureList list(499);
    list.line(30) = "guarda-chuva | Protege da chuva | Abre e fecha | Tem varetas";
    list.line(12) = list.line(10);
    const std::vector<Problem> problems = checkText(list.text());
    ASSERT_EQ(problems.size(), 3u) << listing(problems);
    EXPECT_EQ(problems[0].where, where(12));
    EXPECT_EQ(problems[1].where, where(30));
    EXPECT_EQ(problems[2].where, fixtureName);
}

TEST(WordListSource, ListMustHoldExactly500Records) {
    std::vector<Problem> problems = checkText(FixtureList(499).text());
    EXPECT_TRUE(holds(problems, fixtureName, "records", "499 records")) << listing(problems);

    problems = checkText(FixtureList(501).text());
    EXPECT_TRUE(holds(problems, where(firstRecordLine + 500), "records", "501 records"))
        << listing(problems);
}

TEST(WordListSource, Word0AndShortWordsAreSoughtInRecords1To499) {
    FixtureList noShortWord;
    // Moves "sol" from record 499 to record 500, where it no longer counts as the short word. Its
    // place goes to fixtureWord(700), "palbay", which is in the dictionary and differs from the
    // words of the 500 records.
    noShortWord.line(firstRecordLine + 498) = fixtureRecord(fixtureWord(700));
    noShortWord.line(firstRecordLine + 499) = fixtureRecord("sol");
    std::vector<Problem> problems = checkText(noShortWord.text());
    EXPECT_TRUE(holds(problems, fixtureName, "word 0 and short words", "at most 4 letters"))
        << listing(problems);

    // A two-letter prefix makes five-letter words such as "paaaa", too short for word 0. The one
    // six-letter word is put in record 500, outside the range searched.
    FixtureList noWord0(500, 2);
    noWord0.line(firstRecordLine + 499) = fixtureRecord(fixtureWord(700));
    problems = checkText(noWord0.text());
    EXPECT_TRUE(holds(problems, fixtureName, "word 0 and short words", "6 to 14 letters"))
        << listing(problems);
    // "sol" is still record 499 here, so only the missing word 0 may be reported.
    EXPECT_FALSE(holds(problems, fixtureName, "word 0 and short words", "at most 4"))
        << listing(problems);
}

TEST(WordListSource, CluesAreMeasuredAsTheGameShowsThem) {
    std::vector<std::string> measured;
    // Stands in for the font and keeps a copy of each text it is given. A clue exactly as wide as
    // the line must pass, 162 pixels must be too wide, and other texts measure 0. The comparisons
    // match only if the capitals have already been turned into sentence case and the text is
    // UTF-8.
    const ClueWidth width = [&](std::string_view text) {
        measured.emplace_back(text);
        return text == "Árvore de natal" ? clueLineWidth : text == "Pão de queijo" ? 162 : 0;
    };
    FixtureList list;
    list.line(8) = "árvore | ÁRVORE DE NATAL | PÃO DE QUEIJO | Tronco";
    const std::vector<Problem> problems = checkText(list.text(), width);
    EXPECT_NE(std::find(measured.begin(), measured.end(), "Árvore de natal"), measured.end());
    EXPECT_FALSE(holds(problems, where(8), "clue width", "clue 1")) << listing(problems);
    EXPECT_TRUE(holds(problems, where(8), "clue width", "clue 2 \"Pão de queijo\" is 162 px"))
        << listing(problems);
}

// An é takes two bytes in UTF-8 but one in Windows-1252. "Ação" and 28 of them make 32 bytes and
// fit, though the same text takes 62 bytes in UTF-8; one more é makes 33. The measure returns 0 so
// that width plays no part.
TEST(WordListSource, ClueLengthCountsWindows1252Bytes) {
    std::string fits = "Ação";
    std::string tooLong = "Ação";
    for (int i = 0; i < 28; ++i) {
        fits += "é";
        tooLong += "é";
    }
    tooLong += "é";
    FixtureList list;
    list.line(8) = "casa | " + fits + " | " + tooLong + " | Lar";
    const std::vector<Problem> problems =
        checkText(list.text(), [](std::string_view) { return 0; });
    EXPECT_FALSE(holds(problems, where(8), "clue bytes", "clue 1")) << listing(problems);
    EXPECT_TRUE(holds(problems, where(8), "clue bytes", "clue 2")) << listing(problems);
    EXPECT_TRUE(holds(problems, where(8), "clue bytes", "33 bytes")) << listing(problems);
}

TEST(WordListSource, ClueFontMeasuresRealClues) {
    const ClueWidth& width = gameWidth();
    // The lower bound catches a measure that returns nothing useful, such as the fallback of 0,
    // which would satisfy the upper limit.
    EXPECT_GT(width("Lugar para deixar o carro"), 60);
    EXPECT_LE(width("Lugar para deixar o carro"), clueLineWidth);
    EXPECT_GT(width("Mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm"), clueLineWidth);
}

// Keeps the word file as bytes that a test may change before checkFile writes and checks them. The
// parsed list stays in source_ for comparison, and the result of the last reading stays in read_,
// so a test can look at the entries as well as the problems.
class WordFileCheck : public ::testing::Test {
protected:
    void SetUp() override {
        FixtureList list;
        list.line(firstRecordLine + 1) = "ação | Gesto | Obra | Movimento";
        source_ = parseSource(list.text(), fixtureName);
        bytes_ = buildWordFile(source_.entries);
    }

    // The default size is larger than the data, so std::min writes all of it; a smaller size cuts
    // the file short. The unnamed stream closes before the check opens the file.
    std::vector<Problem> checkFile(std::size_t size = std::string::npos) {
        const fs::path path = folder_.path / "Quadrilo";
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes_.data()),
                   static_cast<std::streamsize>(std::min(size, bytes_.size())));
        read_ = checkWordFile(path, "Quadrilo", {dictionary(), gameWidth(), clueLineWidth});
        return read_.problems;
    }
    // Record and field both count from 1: field 2 of record 7 starts at 6 * 512 + 32 = 3104. The
    // field is blanked first so that shorter content leaves nothing of the old text behind.
    // Content must not exceed the field width, or it would run into the next field.
    void setField(int record, int field, std::string_view content) {
        const std::size_t at =
            (record - 1) * WordFileRecord::size + WordFileRecord::fieldOffset[field - 1];
        const std::size_t width = WordFileRecord::fieldWidth[field - 1];
        std::fill_n(bytes_.begin() + at, width, ' ');
        std::copy(content.begin(), content.end(), bytes_.begin() + at);
    }

    TemporaryFolder folder_;
    Parsed source_;
    Parsed read_;
    std::vector<std::uint8_t> bytes_;
};

TEST_F(WordFileCheck, BuiltFileHoldsTheListAndPasses) {
    ASSERT_EQ(bytes_.size(), 500u * 512u);
    const std::vector<Problem> problems = checkFile();
    EXPECT_TRUE(problems.empty()) << listing(problems);
    ASSERT_EQ(read_.entries.size(), 500u);
    for (std::size_t i = 0; i < 500; ++i) {
        EXPECT_EQ(read_.entries[i].answer, source_.entries[i].answer);
        EXPECT_EQ(read_.entries[i].board, source_.entries[i].board);
        EXPECT_EQ(read_.entries[i].clues, source_.entries[i].clues);
        EXPECT_EQ(read_.entries[i].word, source_.entries[i].word);
    }
    // Record 2 starts at byte 512. The answer, the board form and three clues take 32 bytes each,
    // padded with blanks, and the remaining 352 bytes are blank too.
    const std::string record2(reinterpret_cast<const char*>(bytes_.data()) + 512, 512);
    EXPECT_EQ(record2.substr(0, 32), "ACAO" + std::string(28, ' '));
    EXPECT_EQ(record2.substr(32, 32), "A\x80\xC7O" + std::string(28, ' '));
    EXPECT_EQ(record2.substr(64, 32), "Gesto" + std::string(27, ' '));
    EXPECT_EQ(record2.substr(160), std::string(352, ' '));
}

TEST_F(WordFileCheck, BrokenRecordIsRefusedWithItsRule) {
    // Record 7 holds "PALAAG" in both word fields, and each case spoils one field. Changing only
    // the first letter of the answer to X breaks two rules: the same board letter stands for P in
    // record 1, and the answer is no longer the board form without accents. Zero bytes are not
    // padding, so six letters followed by 26 of them count as 32.
    const struct {
        int field;
        std::string content;
        const char* rule;
        const char* fragment;
    } cases[] = {
        {2, "PALAAGX", "field lengths", "field 2 \"PALAAGX\" has 7"},
        {1, "PALAA-", "answer letters", "\"-\""},
        {2, "PAL AG", "board letters", "code 32 at letter 4"},
        {2, std::string("PALAA\x01", 6), "board letters", "code 1 at letter 6"},
        {1, "XALAAG", "crossings", "stands for X here but for P at Quadrilo: record 1"},
        {1, "XALAAG", "answer", "without its accents"},
        {3, "", "empty clue", "clue 1 is empty"},
        {1, std::string("PALAAG") + std::string(26, '\0'), "too long", "32 letters"},
        {4, "Segunda \x81", "clue text", "undefined"},
        {2, "QQQQQQ", "dictionary", "\"qqqqqq\""},
    };
    for (const auto& c : cases) {
        // Rebuilding the bytes undoes the damage of the case before.
        bytes_ = buildWordFile(source_.entries);
        setField(7, c.field, c.content);
        const std::vector<Problem> problems = checkFile();
        EXPECT_TRUE(holds(problems, "Quadrilo: record 7", c.rule, c.fragment)) << c.rule << "\n"
                                                                               << listing(problems);
    }
}

TEST_F(WordFileCheck, ShortOrMissingFileIsRefused) {
    // Leaves 499 whole records and 100 bytes of the last one; the partial record must not become
    // an entry.
    std::vector<Problem> problems = checkFile(499 * 512 + 100);
    EXPECT_TRUE(holds(problems, "Quadrilo", "records", "499 whole records")) << listing(problems);
    EXPECT_EQ(read_.entries.size(), 499u);

    // A file that can't be opened is reported as a problem, with no entries, rather than by an
    // exception.
    read_ = readWordFile(folder_.path / "missing", "missing");
    EXPECT_TRUE(read_.entries.empty());
    EXPECT_TRUE(holds(read_.problems, "missing", "records", "can't be opened"));
}

} // namespace
} // namespace pq::test
