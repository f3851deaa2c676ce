#pragma once

#include <string>

#include "Engine/Input/InputAction.h"
#include "Engine/UI/Widget.h"

namespace engine {

/// Drives the virtual mouse, and is its picture. The left stick steers it from the middle of the canvas; the East
/// button, Enter and Space press it. The graphic on its object shows only while the virtual mouse is the pointer.
/// Anchor its box to the lower left corner of the canvas.
class VirtualCursor final : public Widget {
public:
    static void describe(Fields<VirtualCursor>& fields);

    float speed = 1000;           ///< Canvas units a second, at full tilt.
    std::string stickProcessors;  ///< A list as `InputRegistry::processors` reads it.

    /// Moves the device and the picture, without making the virtual mouse the pointer.
    void placeAt(Vec2 position);

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;

    InputAction steer;
};

}  // namespace engine
