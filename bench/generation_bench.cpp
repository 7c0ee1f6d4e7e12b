// Puzzle generation with the shipped word file: how long one takes, how many attempts and
// record reads it makes, what the reads from the file cost against the same records held in
// memory, and how often a generation runs into a dead end, a board on which some word finds no
// place, where the player would wait out the time limit.

#include "core/Game.h"
#include "core/SystemPlatform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using namespace pq;

// A generation that places no word in this many attempts counts as a dead end and is
// cancelled.
constexpr int deadEndAttempts = 20000;
constexpr int timedTrials = 5000;
constexpr int deadEndTrials = 40000;

// The clock stands still during a generation, so the time limit never strikes; each trial sets
// a new reading, which seeds the random numbers as the game does.
class StillClock final : public Clock {
public:
    double reading = 0.0;
    double secondsSinceMidnight() override { return reading; }
};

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
    double seconds = 0.0;
    int attempts = 0;
    int reads = 0;
    bool deadEnd = false;
};

// One game played over and over, as by a player who starts a new puzzle after each one.
class Player {
public:
    explicit Player(bool inMemory) : game_(desktop_, clock_, random_, {}, PQ_WORD_FILE_FOLDER) {
        std::function<ReadStatus(const RecordFile&, std::int32_t, WordFileRecord&)> read =
            readWordRecord;
        if (inMemory) {
            holdInMemory();
            read = [this](const RecordFile&, std::int32_t n, WordFileRecord& record) {
                if (n < 1 || n > wordFileRecords) {
                    return ReadStatus::PastEnd;
                }
                record = records_[static_cast<std::size_t>(n)];
                return ReadStatus::Ok;
            };
        }
        game_.wordRecordReader = [this, read](const RecordFile& file, std::int32_t n,
                                              WordFileRecord& record) {
            ++trial_.reads;
            return read(file, n, record);
        };
        desktop_.onYield = [this] { countAttempt(); };
        game_.start();
    }

    Trial play(std::uint64_t seed) {
        game_.unload(game_.form1);
        game_.load(game_.form1);
        game_.show(game_.form1);
        clock_.reading = 3600.0 + static_cast<double>(seed) * 0.125;
        trial_ = {};
        placed_ = game_.state.WordRecord;
        sincePlaced_ = 0;
        const auto start = std::chrono::steady_clock::now();
        game_.form1.Command2_Click();
        trial_.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    StillClock clock_;
    MersenneRandom random_;
    Game game_;
    std::vector<WordFileRecord> records_;
    Trial trial_;
    std::array<std::int16_t, wordCount> placed_{};
    int sincePlaced_ = 0;
};

template <typename T> T percentile(std::vector<T> values, double p) {
    if (values.empty()) {
        return T{};
    }
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

void report(benchmark::State& state, const std::vector<Trial>& trials) {
    std::vector<double> milliseconds;
    std::vector<int> attempts;
    std::vector<int> reads;
    int deadEnds = 0;
    for (const Trial& t : trials) {
        if (t.deadEnd) {
            ++deadEnds;
            continue;
        }
        milliseconds.push_back(t.seconds * 1e3);
        attempts.push_back(t.attempts);
        reads.push_back(t.reads);
    }
    state.counters["ms_p50"] = percentile(milliseconds, 0.5);
    state.counters["ms_p99"] = percentile(milliseconds, 0.99);
    state.counters["attempts_p50"] = percentile(attempts, 0.5);
    state.counters["attempts_p99"] = percentile(attempts, 0.99);
    state.counters["reads_p50"] = percentile(reads, 0.5);
    state.counters["reads_p99"] = percentile(reads, 0.99);
    state.counters["generations"] = static_cast<double>(trials.size());
    state.counters["dead_ends"] = deadEnds;
    state.counters["dead_ends_per_10k"] =
        trials.empty() ? 0.0 : 1e4 * deadEnds / static_cast<double>(trials.size());
}

// One iteration is one generation with the next seed; the file and the memory side play the
// same seeds, so they build the same puzzles with the same reads.
void generation(benchmark::State& state, bool inMemory) {
    Player player(inMemory);
    std::vector<Trial> trials;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const Trial trial = player.play(seed++);
        state.SetIterationTime(trial.seconds);
        trials.push_back(trial);
    }
    report(state, trials);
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
    report(state, trials);
}

BENCHMARK_CAPTURE(generation, file, false)
    ->Iterations(timedTrials)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generation, memory, true)
    ->Iterations(timedTrials)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(deadEnds)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
