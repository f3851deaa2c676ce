/*
 * Picks an engine curve from a table and evaluates it. Rows follow the order of `EaseingType` from
 * Quad on and columns that of `EaseingInOutType`, so table and enums must change together.
 */
#include "Scripts/Utils/Easing.h"

#include <array>

#include "Engine/Core/Ease.h"

namespace Kelvara::tolvane {

float easeFactor(EaseingType type, EaseingInOutType form, float progress, float overshoot) {
    using enum engine::Ease;
    static constexpr std::array<std::array<engine::Ease, 3>, 10> curves{{
        {InOutQuad, InQuad, OutQuad},
        {InOutCubic, InCubic, OutCubic},
        {InOutQuart, InQuart, OutQuart},
        {InOutQuint, InQuint, OutQuint},
        {InOutSine, InSine, OutSine},
        {InOutExpo, InExpo, OutExpo},
        {InOutCirc, InCirc, OutCirc},
        {InOutElastic, InElastic, OutElastic},
        {InOutBack, InBack, OutBack},
        {InOutBounce, InBounce, OutBounce},
    }};
    // Linear lies one below Quad and wraps to a huge row, so it returns the plain progress.
    const std::size_t row = static_cast<std::size_t>(type) - static_cast<std::size_t>(EaseingType::Quad);
    if (row >= curves.size()) return progress;
    return engine::easeUnclamped(curves[row].at(static_cast<std::size_t>(form)), progress, overshoot);
}

}  // namespace Kelvara::tolvane
