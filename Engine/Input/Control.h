#pragma once

#include <variant>

#include "Engine/Core/Codec.h"
#include "Engine/Platform/DeviceEvent.h"

namespace engine {

ENGINE_ENUM_CLASS(Device, Keyboard, Mouse, Touchscreen, Gamepad, VirtualMouse)

/// The controls of the pointing devices, other than the mouse's buttons.
enum class PointerControl : std::uint8_t {
    MousePosition,
    MouseWheel,
    MousePress,  ///< The left button, or the keys that press the pointer while the mouse points: `Input::mousePress`.
    TouchPosition,  ///< Of the first finger, like `TouchPress`.
    TouchPress,
    VirtualMousePosition,
    VirtualMouseButton
};

/// Anything an action can be bound to. Every control reads as a vector; a button's value is its x.
using Control = std::variant<Key, MouseButton, GamepadButton, GamepadStick, PointerControl>;

Device deviceOf(const Control& control);

}  // namespace engine
