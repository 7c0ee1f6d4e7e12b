/*
 * Implements the core's clock and random interfaces with the system clock and a 64-bit Mersenne
 * Twister.
 */
#pragma once

#include "core/Platform.h"

#include <random>

namespace pq {

class SystemClock final : public Clock {
public:
    double secondsSinceMidnight() override;
};

class MersenneRandom final : public Random {
public:
    void seed(double clockReading) override;
    double next() override;

private:
    // Until seed() is called, the default seed gives the same sequence in every run.
    std::mt19937_64 engine_;
};

} // namespace pq
