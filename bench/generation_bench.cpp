// Puzzle generation with the shipped word file: how long one takes with the game's own reader
// of the file, against the same trials with the records held in memory; how many attempts and
// record reads it makes; and how often a generation runs into a dead end, a board on which some
// word finds no place, where the player would wait out the time limit.

#include "core/Game.h"
#include "core/SystemPlatform.h"
#include "trials.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using namespace pq;
using bench::percentile;

// A generation that places no word in this many attempts counts as a dead end and is
// cancelled.
constexpr int deadEndAttempts = 20000;
constexpr int deadEndTrials = 40000;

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

// One game played over and over, as by a player who starts a new puzzle after each one. From
// the file it reads with the game's own reader; from memory it serves and counts the records.
class Player {
public:
    explicit Player(bool inMemory) : game_(desktop_, clock_, random_, {}, PQ_WORD_FILE_FOLDER) {
        if (inMemory) {
            holdInMemory();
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
        game_.unload(game_.form1);
        game_.load(game_.form1);
        game_.show(game_.form1);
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

private:
    void holdInMemory() {
        RecordFile file;
        if (!file.open(wordFilePath(PQ_WORD_FILE_FOLDER), WordFileRecord::size,
                       RecordFile::Access::Read)) {
            throw std::runtime_error("no word file in " PQ_WORD_FILE_FOLDER);
        }
        records_.resize(wordFileRecords + 1);
        for (std::int32_t n = 1; n <= wordFileRecords; ++n) {
            if (readWordRecord(file, n, records_[static_cast<std::size_t>(n)]) != ReadStatus::Ok) {
                throw std::runtime_error("the word file is short");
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
    bench::StillClock clock_;
    MersenneRandom random_;
    Game game_;
    std::vector<WordFileRecord> records_;
    Trial trial_;
    std::array<std::int16_t, wordCount> placed_{};
    int sincePlaced_ = 0;
};

std::vector<double> placedMilliseconds(const std::vector<Trial>& trials) {
    std::vector<double> milliseconds;
    for (const Trial& t : trials) {
        if (!t.deadEnd) {
            milliseconds.push_back(t.milliseconds);
        }
    }
    return milliseconds;
}

// Attempts, reads and dead ends, which the file and the memory side share.
void reportCounts(benchmark::State& state, const std::vector<Trial>& trials) {
    std::vector<int> attempts;
    std::vector<int> reads;
    int deadEnds = 0;
    for (const Trial& t : trials) {
        if (t.deadEnd) {
            ++deadEnds;
            continue;
        }
        attempts.push_back(t.attempts);
        reads.push_back(t.reads);
    }
    state.counters["attempts_p50"] = percentile(attempts, 0.5);
    state.counters["attempts_p99"] = percentile(attempts, 0.99);
    state.counters["reads_p50"] = percentile(reads, 0.5);
    state.counters["reads_p99"] = percentile(reads, 0.99);
    state.counters["generations"] = static_cast<double>(trials.size());
    state.counters["dead_ends"] = deadEnds;
    state.counters["dead_ends_per_10k"] =
        trials.empty() ? 0.0 : 1e4 * deadEnds / static_cast<double>(trials.size());
}

// One iteration is one seed, played from the file and then from memory: the two sides build
// the same puzzles with the same reads, and the machine's noise falls on both alike.
void generation(benchmark::State& state) {
    Player fromFile(false);
    Player fromMemory(true);
    std::vector<Trial> file;
    std::vector<Trial> memory;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        file.push_back(fromFile.play(seed));
        memory.push_back(fromMemory.play(seed));
        ++seed;
    }
    const std::vector<double> fileMs = placedMilliseconds(file);
    const std::vector<double> memoryMs = placedMilliseconds(memory);
    state.counters["file_ms_p50"] = percentile(fileMs, 0.5);
    state.counters["file_ms_p99"] = percentile(fileMs, 0.99);
    state.counters["memory_ms_p50"] = percentile(memoryMs, 0.5);
    state.counters["memory_ms_p99"] = percentile(memoryMs, 0.99);
    state.counters["file_over_memory_p50"] = percentile(fileMs, 0.5) / percentile(memoryMs, 0.5);
    reportCounts(state, memory);
}

// Many generations in one run, for the dead ends, which are rare. The records are held in
// memory only to make the run short: the draws, and so the boards, are those of the file.
void deadEnds(benchmark::State& state) {
    Player player(true);
    std::vector<Trial> trials;
    for (auto _ : state) {
        for (std::uint64_t seed = 1000000; trials.size() < deadEndTrials; ++seed) {
            trials.push_back(player.play(seed));
        }
    }
    reportCounts(state, trials);
}

BENCHMARK(generation)->Iterations(bench::timedSeeds)->Unit(benchmark::kMillisecond);
BENCHMARK(deadEnds)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
