#pragma once

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// A range of values, or of angles in degrees. A range of angles whose `min` is above its `max` passes through 0.
struct MinMaxValue {
    float min = 0;
    float max = 0;

    /// Where the range starts: below 0 when it passes through 0.
    float mathMin360() const { return min <= max ? min : min - 360; }

    /// Neither end belongs to the range.
    bool isInRange360(float angle) const {
        return min <= max ? min < angle && angle < max : angle < max || angle > min;
    }

    ENGINE_RECORD(min, max)
};

struct MinMaxIntValue {
    int min = 0;
    int max = 0;

    ENGINE_RECORD(min, max)
};

}  // namespace Kelvara::tolvane
