#pragma once

// One game played over and over with a still clock, as by a player who starts a new puzzle after
// each one, for the benchmarks that run the game's own generator.

#include "core/Game.h"
#include "core/SystemPlatform.h"
#include "trials.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pq::bench {

// A generation that places no word in this many attempts counts as a dead end and is
// cancelled.
inline constexpr int deadEndAttempts = 20000;

class QuietDesktop final : public Desktop {
public:
    std::function<void()> onYield;
    MessageAnswer messageBox(const MessageRequest&) override { return MessageAnswer::Ok; }
    void yield() override { onYield(); }
    void windowShown(Form&) override {}
    void paintNow() override {}
    void endProgram() override {}
};

struct Trial {
    double milliseconds = 0.0;
    int attempts = 0;
    int reads = 0;
    bool deadEnd = false;
};

// Plays the word file of a folder. From the file it reads with the game's own reader; from
// memory it serves and counts the records. The draws, and so the boards, are the same either way:
// only the reads are cheaper.
class Player {
public:
    Player(const std::filesystem::path& folder, bool inMemory)
        : game_(desktop_, clock_, random_, {}, folder) {
        if (inMemory) {
            holdInMemory(folder);
            game_.wordRecordReader = [this](WordFileReader&, std::int32_t n,
                                            WordFileRecord& record) {
                ++trial_.reads;
                if (n < 1 || n > wordFileRecords) {
                    return ReadStatus::PastEnd;
                }
                record = records_[static_cast<std::size_t>(n)];
                return ReadStatus::Ok;
            };
        }
        desktop_.onYield = [this] { countAttempt(); };
        game_.start();
    }

    Trial play(std::uint64_t seed) {
        game_.reload(game_.form1);
        clock_.setSeed(seed);
        trial_ = {};
        placed_ = game_.state.WordRecord;
        sincePlaced_ = 0;
        const auto start = std::chrono::steady_clock::now();
        game_.form1.Command2_Click();
        trial_.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (!trial_.deadEnd && game_.form1.Command2.visible) {
            throw std::runtime_error("a generation failed: is the word file there?");
        }
        return trial_;
    }

    // The board of the last generation that placed its ten words.
    const GameState& board() const { return game_.state; }

private:
    void holdInMemory(const std::filesystem::path& folder) {
        RecordFile file;
        if (!file.open(wordFilePath(folder), WordFileRecord::size, RecordFile::Access::Read)) {
            throw std::runtime_error("no word file in " + folder.string());
        }
        records_.resize(wordFileRecords + 1);
        for (std::int32_t n = 1; n <= wordFileRecords; ++n) {
            if (readWordRecord(file, n, records_[static_cast<std::size_t>(n)]) != ReadStatus::Ok) {
                throw std::runtime_error("the word file in " + folder.string() + " is short");
            }
        }
    }

    // Each word placed changes its entry of the word table, since the generator never takes
    // a record that the table holds.
    void countAttempt() {
        ++trial_.attempts;
        if (game_.state.WordRecord != placed_) {
            placed_ = game_.state.WordRecord;
            sincePlaced_ = 0;
        }
        if (++sincePlaced_ > deadEndAttempts) {
            trial_.deadEnd = true;
            game_.form4.Command1_Click();
        }
    }

    QuietDesktop desktop_;
    StillClock clock_;
    MersenneRandom random_;
    Game game_;
    std::vector<WordFileRecord> records_;
    Trial trial_;
    std::array<std::int16_t, wordCount> placed_{};
    int sincePlaced_ = 0;
};

} // namespace pq::bench
