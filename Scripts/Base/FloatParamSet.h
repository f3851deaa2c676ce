#pragma once

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// A gauge: a value kept between two bounds.
struct FloatParamSet {
    float value = 0;
    float min = 0;
    float max = 1;

    /// Each of these returns the new value. An amount that is not a number changes nothing.
    float add(float amount);
    float sub(float amount) { return add(-amount); }
    float setFull() { return value = max; }
    float setZero() { return value = 0; }

    /// The share of the maximum, or 0 when that is 0.
    float normalized() const { return max == 0 ? 0 : value / max; }

    ENGINE_RECORD(value, min, max)
};

}  // namespace Kelvara::tolvane
