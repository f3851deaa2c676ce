/*
 * Finds the device behind a control from the type that the variant holds and, for pointer
 * controls, from the value.
 */
#include "Engine/Input/Control.h"

namespace engine {

Device deviceOf(const Control& control) {
    if (std::holds_alternative<Key>(control)) return Device::Keyboard;
    if (std::holds_alternative<MouseButton>(control)) return Device::Mouse;
    // Keys and mouse buttons are gone by now, which leaves the gamepad's buttons and sticks.
    if (!std::holds_alternative<PointerControl>(control)) return Device::Gamepad;
    switch (std::get<PointerControl>(control)) {
        case PointerControl::MousePosition:
        case PointerControl::MouseWheel:
        case PointerControl::MousePress: return Device::Mouse;
        case PointerControl::TouchPosition:
        case PointerControl::TouchPress: return Device::Touchscreen;
        default: return Device::VirtualMouse;
    }
}

}  // namespace engine
