// Puzzle generation with the shipped word file: how long one takes with the game's own reader
// of the file, against the same trials with the records held in memory, and how many attempts
// and record reads it makes. How often a generation runs into a dead end is rare enough to need
// dead_ends.

#include "Player.h"
#include "trials.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace pq;
using bench::percentile;
using bench::Player;
using bench::Trial;

std::vector<double> placedMilliseconds(const std::vector<Trial>& trials) {
    std::vector<double> milliseconds;
    for (const Trial& t : trials) {
        if (!t.deadEnd) {
            milliseconds.push_back(t.milliseconds);
        }
    }
    return milliseconds;
}

// Attempts and reads, which the file and the memory side share; the memory side counts them.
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
}

// One iteration is one seed, played from the file and then from memory: the two sides build
// the same puzzles with the same reads, and the machine's noise falls on both alike.
void generation(benchmark::State& state) {
    Player fromFile(PQ_WORD_FILE_FOLDER, false);
    Player fromMemory(PQ_WORD_FILE_FOLDER, true);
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

BENCHMARK(generation)->Iterations(bench::timedSeeds)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
