/*
 * Produces a fish's pull as the sum of two waves with randomly changing parameters. In each wave,
 * speed and height drift towards drawn targets while direction flips its sign, and together they
 * advance a phase that is stored with the speed. The timers follow the game's clock and the phase
 * follows the frame time, so `step` is meant to run once a frame.
 */
#include "Scripts/UI/Fishing/FishPull.h"

#include <cmath>

#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace Kelvara::tolvane {

using engine::Random, engine::Time;

namespace {

// The ramp takes 1 / 1.5, or two thirds, of the interval.
constexpr float intervalsPerRamp = 1.5F;

float drawDirection(float inversePercent) { return Random::value() < inversePercent / 100 ? -1 : 1; }

}  // namespace

FishingStruggleWaveDataSet::FishingStruggleWaveDataSet(MinMaxValue interval, float start)
    : nextMinMax(interval), targetValue(start), value(start), oldValue(start) {
    mathNextTime();
}

void FishingStruggleWaveDataSet::mathNextTime() {
    nextChangeTime = Time::now() + Random::range(nextMinMax.min, nextMinMax.max);
}

// Sine and cosine repeat after a full turn, so this changes nothing in the pull, but it keeps the
// float small and precise. A phase running backwards stays negative.
void FishingStruggleWaveDataSet::timeClamp() { time = std::fmod(time, 2 * engine::pi); }

void FishingStruggleWaveDataSet::drift(MinMaxValue targets) {
    const auto timeLeft = [this] { return static_cast<float>(nextChangeTime - Time::now()); };
    if (timeLeft() <= 0) {
        oldValue = value;
        targetValue = Random::range(targets.min, targets.max);
        mathNextTime();
        // Must follow `mathNextTime`, because `timeLeft` now measures the new interval.
        changeT = timeLeft() / intervalsPerRamp;
    }
    // For an interval of 1.5 seconds `changeT` is 1, so the fraction starts at -0.5 and is clamped
    // to 0 for the first half second. Until the first draw `changeT` is 0, and the test avoids
    // dividing by it.
    value = changeT > 0 ? engine::lerp(oldValue, targetValue, engine::clamp01(1 - timeLeft() / changeT)) : oldValue;
}

void FishingStruggleWaveDataSet::flip() {
    if (Time::now() <= nextChangeTime) return;
    mathNextTime();
    value = -value;
}

FishPull::FishPull(const FishingStrugglePullDataSet& pattern)
    : first{{pattern.wave1SpeedNextTime, 1},
            {pattern.wave1HeightAmpNextTime, pattern.wave1_heightAmpInitValue},
            {pattern.wave1InverseNextTime, drawDirection(pattern.wave1_inverseInitPercent)},
            pattern.wave1SpeedTarget,
            pattern.wave1HeightAmpTarget},
      second{{pattern.wave2SpeedNextTime, 1},
             {pattern.wave2HeightAmpNextTime, pattern.wave2_heightAmpInitValue},
             {pattern.wave2InverseNextTime, drawDirection(pattern.wave2_inverseInitPercent)},
             pattern.wave2SpeedTarget,
             pattern.wave2HeightAmpTarget} {}

float FishPull::step() {
    first.step();
    second.step();
    return std::sin(first.speed.time) * first.height.value + std::cos(second.speed.time) * second.height.value;
}

void FishPull::Wave::step() {
    speed.drift(speeds);
    height.drift(heights);
    direction.flip();
    // A flip turns the phase back from where it stands, so the pull changes course without a jump.
    speed.time += Time::delta() * speed.value * direction.value;
    speed.timeClamp();
}

}  // namespace Kelvara::tolvane
