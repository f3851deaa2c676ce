#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Service.h"

namespace engine {

/// The machine's clocks. Game code reads them through `Time`.
class Clock : public Service {
public:
    /// Never goes back; its start is arbitrary.
    virtual double steadySeconds() const;
    virtual DateTime utcNow() const;
};

/// A clock on which every frame takes the same time, however fast the frames really come.
class SimulatedClock final : public Clock {
public:
    static constexpr std::int64_t defaultStart = 1'800'000'000;

    explicit SimulatedClock(DateTime start = DateTime::fromUnixSeconds(defaultStart)) : start(start) {}

    double steadySeconds() const override { return elapsed; }
    DateTime utcNow() const override;
    /// Moves on by one frame's time. `Application::simulate` does this before each frame.
    void tick() { elapsed += frameSeconds; }

    double frameSeconds = 1.0 / 60;

private:
    DateTime start;
    double elapsed = 0;
};

}  // namespace engine
