#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"
#include "Engine/Platform/SystemLanguage.h"

namespace engine {
class LetterSpacing;
}  // namespace engine

namespace Kelvara::tolvane {

/// Helpers that many screens and gadgets share.
class CommonHelper {
public:
    CommonHelper() = delete;

    // Directions and numbers

    /// The direction of a movement: 1 is down, and the numbers go clockwise to 16. `resultWhenStill` + 1 for none.
    static int VectorToDir16(engine::Vec2 movement, int resultWhenStill);
    /// The clockwise angle between two vectors, in degrees from 0 to below 360.
    static float SignedAngle(engine::Vec2 from, engine::Vec2 to);
    /// The turn about z, in degrees from 0 down towards -360, of a hand that goes round once in `orbitTime` seconds.
    static float mathClockRot(std::int64_t milliseconds, float orbitTime);
    /// `maxPower` at the target, falling evenly to 0 at the radius.
    static float mathStrength(engine::Vec2 position, engine::Vec2 target, float maxPower, float radius);
    /// The largest number of so many digits: 9, 99, 999…
    static int mathParamCountMax(int digitCount);
    static float decibelToLinear(float decibels);
    /// The usual rate that a reported one stands for: 59 is 60.
    static int normalizedRefreshRate(int hertz);
    static void intSwap(int& a, int& b) { std::swap(a, b); }
    /// Distinct numbers from `first` to `last`, both included: `count` of them, or as many as there are.
    static std::vector<int> getUniqRandomNumbers(int first, int last, int count);

    /// Mixes the first `length` elements, or all. Each swaps with any other, so not all orders are equally likely.
    static void Shuffle(auto& elements, int length = std::numeric_limits<int>::max()) {
        length = std::min(length, static_cast<int>(std::size(elements)));
        for (int i = 0; i < length; ++i) std::swap(elements[i], elements[engine::Random::range(0, length)]);
    }

    // Language

    /// The device's language, as `supportLanguage` maps it.
    static engine::SystemLanguage autoLanguageSelect();
    /// Japanese and both Chinese stay; every other language becomes English.
    static engine::SystemLanguage supportLanguage(engine::SystemLanguage language);
    /// Spaces letters in Japanese and Chinese only. Unset effects are passed over.
    static void setEnableLetterSpacingByLanguage(const engine::Ref<engine::LetterSpacing>& effect);
    static void setEnableLetterSpacingByLanguage(const std::vector<engine::Ref<engine::LetterSpacing>>& effects);
};

}  // namespace Kelvara::tolvane
