/*
 * Moves the game's clock on once a frame, by a capped reading of the steady clock, and hands the
 * same time out again in fixed steps. After beginFrame, nextFixedStep has to be called until it
 * answers false, or delta would go on giving the fixed step.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/ProcessWide.h"

namespace engine {
namespace {

struct GameTime {
    std::optional<double> lastReading;
    double now = 0;
    double unstepped = 0;  ///< Game time that no fixed step has covered yet.
    float delta = 0;
    std::int64_t frameCount = 0;
    bool isInFixedStep = false;
} game;

const ProcessWide processWide(game);

}  // namespace

float Time::delta() { return game.isInFixedStep ? fixedDelta : game.delta; }
double Time::now() { return game.now; }
std::int64_t Time::frameCount() { return game.frameCount; }
std::int64_t Time::tickCount() { return std::llround(service<Clock>().steadySeconds() * 1000); }
DateTime Time::utcNow() { return service<Clock>().utcNow(); }

void Time::beginFrame() {
    constexpr double firstDelta = 1.0 / 60;
    const double reading = service<Clock>().steadySeconds();
    // A stall of 3 s adds only 0.1 s; the rest never enters game time, since the reading kept is
    // the real one.
    const double delta = std::min<double>(game.lastReading ? reading - *game.lastReading : firstDelta, longestDelta);
    game.lastReading = reading;
    game.delta = static_cast<float>(delta);
    game.now += delta;
    game.unstepped += delta;
    ++game.frameCount;
}

bool Time::nextFixedStep() {
    game.isInFixedStep = game.unstepped >= fixedDelta;
    // The remainder carries over: 0.05 s gives two steps and leaves 0.01 s for the next frame.
    if (game.isInFixedStep) game.unstepped -= fixedDelta;
    return game.isInFixedStep;
}

}  // namespace engine
