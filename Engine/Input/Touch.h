#pragma once

#include "Engine/Platform/DeviceEvent.h"

namespace engine {

/// One finger on the screen during one frame.
struct Touch {
    int fingerId = 0;
    Vec2 position;       ///< Screen pixels from the lower left corner.
    Vec2 deltaPosition;  ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;

    /// False in its last frame.
    [[nodiscard]] bool isDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace engine
