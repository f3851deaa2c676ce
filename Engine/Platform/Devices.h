#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Service.h"
#include "Engine/Platform/DeviceEvent.h"

namespace engine {

/// The speeds of a gamepad's two motors, 0 to 1.
struct Rumble {
    float low = 0;
    float high = 0;

    bool operator==(const Rumble&) const = default;
};

/// The counter between the input devices and the engine. A `DevicePump` serves it from real hardware; a test stands
/// in the pump's place, and everything above cannot tell the difference.
class Devices final : public Service {
public:
    void push(DeviceEvent event) { pending.push_back(std::move(event)); }

    std::vector<DeviceEvent> pending;   ///< What `Input` has not taken yet, oldest first.
    Rumble rumble;                      ///< What the gamepad's motors should be doing.
    std::optional<Rect> textInputArea;  ///< Where on the screen text is being typed, while it is.
};

}  // namespace engine
