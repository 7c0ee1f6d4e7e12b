#pragma once

// A game on a small word file written for the test, with every draw, clock reading and answer of
// the generator scripted, and the records it reads logged.

#include "core/Game.h"
#include "core/WordFile.h"
#include "support/Scripted.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pq::test {

struct FixtureRecord {
    FixtureRecord(std::int32_t number_, std::string answer_, std::string board_ = {})
        : number(number_), answer(std::move(answer_)), board(std::move(board_)) {}

    std::int32_t number;
    std::string answer;
    std::string board; // empty: the same as the answer
    std::array<std::string, 3> clues{"PISTA UM", "PISTA DOIS", "PISTA TRES"};
};

// Every record the test does not name gets an answer of 20 letters, longer than any line, so
// that it never fits anywhere and never lowers a target.
inline std::vector<std::uint8_t> wordFileBytes(const std::vector<FixtureRecord>& records,
                                               int recordCount = wordFileRecords) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(recordCount) * WordFileRecord::size,
                                    ' ');
    auto put = [&](int number, int field, const std::string& text) {
        const std::size_t at = static_cast<std::size_t>(number - 1) * WordFileRecord::size +
                               WordFileRecord::fieldOffset[field - 1];
        std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    for (int n = 1; n <= recordCount; ++n) {
        put(n, 1, std::string(20, 'Z'));
        put(n, 2, std::string(20, 'Z'));
    }
    for (const FixtureRecord& record : records) {
        const std::size_t at = static_cast<std::size_t>(record.number - 1) * WordFileRecord::size;
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), 64, ' ');
        put(record.number, 1, record.answer);
        put(record.number, 2, record.board.empty() ? record.answer : record.board);
        for (int set = 0; set < 3; ++set) {
            put(record.number, 3 + set, record.clues[set]);
        }
    }
    return bytes;
}

// A glyph strip in which every cell tells its code: row 0 holds the cell number in binary,
// black for a one, and the other rows a pattern that moves with the cell number.
inline Picture syntheticGlyphStrip() {
    Picture strip(2048, 12, colour::white);
    for (int cell = 0; cell < 256; ++cell) {
        for (int x = 0; x < 8; ++x) {
            strip.at(8 * cell + x, 0) = ((cell >> x) & 1) != 0 ? colour::black : colour::white;
            for (int y = 1; y < 12; ++y) {
                strip.at(8 * cell + x, y) = static_cast<std::uint8_t>((cell + x + 3 * y) % 16);
            }
        }
    }
    return strip;
}

// The draw r that gives `value` out of `choices`.
inline double drawFor(int value, int choices) {
    return (value + 0.5) / choices;
}

enum class Way { Across, Down };

class GenerationTest : public ::testing::Test {
public:
    TemporaryFolder folder;
    ScriptedDesktop desktop;
    ScriptedClock clock;
    ScriptedRandom random;
    Game game{desktop, clock, random, {syntheticGlyphStrip(), {}}, folder.path};
    // Records read while the progress window is up, so the check of the file before it is left
    // out.
    std::vector<std::int32_t> reads;
    std::function<void(std::int32_t)> onRead;

    void SetUp() override {
        game.wordRecordReader = [this](WordFileReader& reader, std::int32_t n,
                                       WordFileRecord& record) {
            if (game.form4.loaded) {
                reads.push_back(n);
            }
            if (onRead) {
                onRead(n);
            }
            return reader.read(n, record);
        };
        game.start();
    }

    std::filesystem::path wordFile() const { return wordFilePath(folder.path); }

    void writeWordFile(const std::vector<FixtureRecord>& records,
                       int recordCount = wordFileRecords) {
        writeBytes(wordFileBytes(records, recordCount));
    }

    void writeBytes(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(wordFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    void firstWord(int record) { random.draws.push_back(drawFor(record, 500)); }

    // The draws of one attempt: direction, start row, start column, the first record.
    void attempt(Way way, int column, int row, int record) {
        random.draws.push_back(way == Way::Down ? 0.75 : 0.25);
        random.draws.push_back(drawFor(row, 21));
        random.draws.push_back(drawFor(column, 17));
        random.draws.push_back(drawFor(record, 500));
    }

    void cancelAtYield(int yield) {
        desktop.onYield = [this, yield] {
            if (desktop.yields == yield) {
                game.form4.Command1_Click();
            }
        };
    }

    void generate() { game.form1.Command2_Click(); }

    std::uint8_t cell(int column, int row) const { return game.state.SolutionGrid[row][column]; }

    std::string across(int column, int row, int length) const {
        std::string text;
        for (int i = 0; i < length; ++i) {
            text.push_back(static_cast<char>(cell(column + i, row)));
        }
        return text;
    }

    std::string down(int column, int row, int length) const {
        std::string text;
        for (int i = 0; i < length; ++i) {
            text.push_back(static_cast<char>(cell(column, row + i)));
        }
        return text;
    }

    // Form1 as it comes back after a cancel or a failure, with the word file closed.
    void expectBackAtStart(std::uint32_t instanceBefore) {
        const Form1& f = game.form1;
        EXPECT_FALSE(game.form4.loaded);
        EXPECT_TRUE(f.loaded);
        EXPECT_TRUE(f.visible);
        EXPECT_TRUE(f.enabled);
        EXPECT_EQ(f.instance, instanceBefore + 1);
        EXPECT_TRUE(f.Command2.visible);
        EXPECT_TRUE(f.Command2.enabled);
        EXPECT_FALSE(f.Command1.enabled);
        EXPECT_EQ(game.files.file(game.state.FileNumber), nullptr);
        EXPECT_TRUE(game.form5.visible);
    }
};

} // namespace pq::test
