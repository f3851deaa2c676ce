#pragma once

#include "Engine/Core/Codec.h"

namespace engine {

/// The standard easing curves.
ENGINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                  OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                  OutBounce, InOutBounce)

/// The curve's value at `t`: exactly 0 up to 0 and exactly 1 from 1 on.
float ease(Ease curve, float t);

/// The same, running on past both ends, and with a choice of how far the Back curves overshoot.
float easeUnclamped(Ease curve, float t, float overshoot);

}  // namespace engine
