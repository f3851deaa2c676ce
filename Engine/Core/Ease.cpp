/*
 * Computes every curve except Linear from the "in" form of its family. `easeUnclamped` splits the
 * number of the curve into a family and a form, then mirrors `easeIn` as the form requires; `ease`
 * clamps the time first. The split is plain arithmetic, so `Family` and `Form` must keep the order
 * in which `Ease` lists its values.
 */
#include "Engine/Core/Ease.h"

namespace engine {
namespace {

enum class Family { sine, quad, cubic, quart, quint, expo, circ, elastic, back, bounce };
enum class Form { in, out, inOut };
constexpr int formCount = 3;

// Four arcs of one parabola, each raised by its floor so that it meets the next at 1. At t = 2 /
// 2.75 the second gives 7.5625 * (0.5 / 2.75)² + 0.75 = 1.
float bounceOut(float t) {
    constexpr float steepness = 7.5625F;
    constexpr float span = 2.75F;
    const auto arc = [t](float middle, float floor) {
        return steepness * (t - middle / span) * (t - middle / span) + floor;
    };
    if (t < 1 / span) return arc(0, 0);
    if (t < 2 / span) return arc(1.5F, 0.75F);
    if (t < 2.5F / span) return arc(2.25F, 0.9375F);
    return arc(2.625F, 0.984375F);
}

/// Every other form is this one mirrored. The two-sided forms swing wider, since each half has half the time.
float easeIn(Family family, Form form, float t, float overshoot) {
    const float period = form == Form::inOut ? 0.45F : 0.3F;
    if (form == Form::inOut) overshoot *= 1.525F;
    switch (family) {
        case Family::sine: return 1 - std::cos(t * pi / 2);
        case Family::quad: return t * t;
        case Family::cubic: return t * t * t;
        case Family::quart: return t * t * t * t;
        case Family::quint: return t * t * t * t * t;
        case Family::expo: return std::exp2(10 * (t - 1));
        case Family::circ: return 1 - std::sqrt(1 - t * t);
        case Family::elastic: return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
        case Family::back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::bounce: return 1 - bounceOut(1 - t);
    }
    return t;
}

}  // namespace

float ease(Ease curve, float t) {
    constexpr float usualOvershoot = 1.70158F;
    return easeUnclamped(curve, clamp01(t), usualOvershoot);
}

float easeUnclamped(Ease curve, float t, float overshoot) {
    // The ends are returned as they are because some formulas miss them: expo gives 2^-10 at 0.
    // Linear has to leave here too, since its index would be -1.
    if (curve == Ease::Linear || t == 0 || t == 1) return t;
    // OutCubic is 8 and InSine is 1, so the index is 7: family 7 / 3 = 2, cubic, and form 7 % 3 =
    // 1, out.
    const int index = static_cast<int>(curve) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / formCount);
    const auto form = static_cast<Form>(index % formCount);
    const auto in = [=](float u) { return easeIn(family, form, u, overshoot); };
    if (form == Form::in) return in(t);
    if (form == Form::out) return 1 - in(1 - t);
    // Each half runs the whole curve at half height, the second one mirrored. For quad, 0.25 gives
    // 0.125 and 0.75 gives 0.875.
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
