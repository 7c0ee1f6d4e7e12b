#pragma once

// What the benchmark programs share: the seeds they play, the clock that gives them, and the
// percentiles they report.

#include "core/Platform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pq::bench {

// Every program plays seeds 0 to timedSeeds - 1, so their figures are of the same puzzles.
inline constexpr int timedSeeds = 5000;

// The clock stands still during a generation, so the time limit never strikes; each trial sets
// the reading of its seed, which seeds the random numbers as the game does.
class StillClock final : public Clock {
public:
    double reading = 0.0;
    double secondsSinceMidnight() override { return reading; }
    void setSeed(std::uint64_t seed) { reading = 3600.0 + static_cast<double>(seed) * 0.125; }
};

template <typename T> T percentile(std::vector<T> values, double p) {
    if (values.empty()) {
        return T{};
    }
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

} // namespace pq::bench
