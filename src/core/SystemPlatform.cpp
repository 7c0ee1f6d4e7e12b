/*
 * Reads the local time of day with its fraction of a second, and draws random doubles from an
 * engine seeded with a clock reading.
 */
#include "core/SystemPlatform.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace pq {

double SystemClock::secondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // time_t carries whole seconds, so the rest is added back: 01:02:03.5 gives 3723.5.
    const auto fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void MersenneRandom::seed(double clockReading) {
    // All 64 bits of the double form the seed, so an equal reading replays the same sequence.
    engine_.seed(std::bit_cast<std::uint64_t>(clockReading));
}

double MersenneRandom::next() {
    // generate_canonical may round up to 1.0 on some libraries; 53 random bits cannot.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

} // namespace pq
