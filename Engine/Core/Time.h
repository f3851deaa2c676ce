#pragma once

#include "Engine/Core/DateTime.h"

namespace engine {

/// The game's clock, which moves once a frame, and the machine's clocks, which move on their own.
class Time {
public:
    static constexpr float fixedDelta = 0.02F;
    /// A longer frame counts as this long, or a stall would empty the tank.
    static constexpr float longestDelta = 0.1F;

    /// The seconds this frame stands for; inside a fixed step, `fixedDelta`.
    static float delta();
    /// Seconds of game time since the application began.
    static double now();
    static std::int64_t frameCount();

    /// Milliseconds on the machine's steady clock.
    static std::int64_t tickCount();
    static DateTime utcNow();

private:
    friend class Application;
    static void beginFrame();
    /// Enters the next fixed step of this frame; false, and back in the frame proper, when none is due.
    static bool nextFixedStep();
};

}  // namespace engine
