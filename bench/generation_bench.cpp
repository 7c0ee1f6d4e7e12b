// Puzzle generation with the shipped word file: how long one takes, how many attempts and
// record reads it makes, and what the reads from the file cost against the same records held in
// memory. How often a generation runs into a dead end is rare enough to need dead_ends.

#include "Player.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace pq;
using pq::bench::Player;
using pq::bench::Trial;

constexpr int timedTrials = 5000;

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
    Player player(PQ_WORD_FILE_FOLDER, inMemory);
    std::vector<Trial> trials;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const Trial trial = player.play(seed++);
        state.SetIterationTime(trial.seconds);
        trials.push_back(trial);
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

} // namespace

BENCHMARK_MAIN();
