/*
 * Calculations on directions, clock time, sound levels and integers that keep no state of their
 * own.
 */
#include "Scripts/Utils/CommonHelper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Kelvara::tolvane {

int CommonHelper::VectorToDir16(engine::Vec2 movement, int resultWhenStill) {
    // Written as a negated test so that a NaN movement also counts as still. The fallback is
    // counted from 0, but the result from 1.
    if (!(glm::dot(movement, movement) > 0)) return resultWhenStill + 1;

    // Where each direction's sector ends. Those next to straight up and straight down are the wide ones.
    static constexpr std::array<float, 16> sectorEnds{7,   55,  69,  83,  97,  111, 125, 173,
                                                      187, 235, 249, 263, 277, 291, 305, 353};
    // Angles run clockwise from straight down: left is 90 degrees, in sector 4, and gives 5. At
    // 355 degrees the search runs off the end, and the remainder brings 16 back to sector 0, so
    // the result is 1.
    const auto sector = std::ranges::upper_bound(sectorEnds, SignedAngle({0, -1}, movement)) - sectorEnds.begin();
    return static_cast<int>(sector % std::ssize(sectorEnds)) + 1;
}

float CommonHelper::SignedAngle(engine::Vec2 from, engine::Vec2 to) {
    constexpr double shortest = 1e-15;
    const glm::dvec2 a = from;
    const glm::dvec2 b = to;
    if (glm::length(a) * glm::length(b) < shortest) return 0;
    const double clockwise = std::atan2(a.y * b.x - a.x * b.y, glm::dot(a, b)) * 180 / std::numbers::pi;
    // A tiny negative angle plus 360 can round to 360 as a float; the remainder turns that into 0
    // and keeps the result below 360.
    return std::fmod(static_cast<float>(clockwise < 0 ? clockwise + 360 : clockwise), 360.0F);
}

float CommonHelper::mathClockRot(std::int64_t milliseconds, float orbitTime) {
    if (orbitTime == 0) return 0;
    // With an orbit of 10 seconds, 2500 ms is a quarter turn, -90.
    return std::fmod(static_cast<float>(milliseconds) / 1000, orbitTime) / orbitTime * -360;
}

int CommonHelper::mathClockTrip(std::int64_t milliseconds, float orbitTime) {
    return engine::saturate(static_cast<float>(milliseconds) / 1000 / orbitTime);
}

float CommonHelper::mathStrength(engine::Vec2 position, engine::Vec2 target, float maxPower, float radius) {
    const float distance = glm::distance(position, target);
    return distance <= radius ? engine::clamp01(1 - distance / radius) * maxPower : 0;
}

int CommonHelper::mathParamCountMax(int digitCount) {
    return digitCount > 0 ? engine::saturate(std::pow(10.0, digitCount) - 1) : 0;
}

std::vector<int> CommonHelper::getUniqRandomNumbers(int first, int last, int count) {
    // Both ends count, and the 64-bit sum cannot overflow. A `last` below `first` gives an empty
    // list.
    const int size = std::max(0, engine::saturate(std::int64_t{last} - first + 1));
    count = std::clamp(count, 0, size);
    std::vector<int> numbers(size);
    for (int i = 0; i < size; ++i) numbers[i] = first + i;
    // A shuffle that stops after `count` places: each place draws from those not yet fixed, so no
    // number repeats.
    for (int i = 0; i < count; ++i) intSwap(numbers[i], numbers[engine::Random::range(i, size)]);
    numbers.resize(count);
    return numbers;
}

float CommonHelper::decibelToLinear(float decibels) { return std::pow(10.0F, decibels / 20); }

int CommonHelper::normalizedRefreshRate(int hertz) {
    // Must stay sorted for the binary search. 59 becomes 60, while 60 stays.
    static constexpr std::array roundedDown{23, 29, 47, 59, 74, 143, 164, 239, 359};
    return std::ranges::binary_search(roundedDown, hertz) ? hertz + 1 : hertz;
}

}  // namespace Kelvara::tolvane
