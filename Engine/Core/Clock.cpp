/*
 * Reads the standard clocks in the engine's own units, and derives the simulated date from counted
 * frame time alone.
 */
#include "Engine/Core/Clock.h"

#include <chrono>

namespace engine {

double Clock::steadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime Clock::utcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    // The system clock counts from 1970 but `ticks` from the zero date, so the ticks of 1970 are
    // added.
    return {DateTime::fromUnixSeconds(0).ticks + sinceEpoch.count()};
}

DateTime SimulatedClock::utcNow() const { return {start.ticks + std::llround(elapsed * DateTime::ticksPerSecond)}; }

}  // namespace engine
