#pragma once

#include "Engine/Platform/Devices.h"
#include "Engine/Platform/Gamepads.h"

namespace engine {

/// What has happened to the window since the last `DevicePump::pump`.
struct WindowNews {
    bool isCloseAsked = false;  ///< By the window's close button.
    bool isQuitAsked = false;   ///< By SIGINT or SIGTERM.
    bool isMinimised = false;   ///< Whether it is minimised or in the background now.
};

/// Serves `Devices` from the real keyboard, mouse, touch screen and gamepads. Make it after the window. Any number of
/// gamepads may come and go; the one touched last is the gamepad.
class DevicePump {
public:
    DevicePump();

    /// Call before every frame. While the window is minimised this waits a moment for news, so that a loop around it
    /// idles, and the motors rest.
    WindowNews pump(Devices& devices);

private:
    Gamepads gamepads;
    bool isMinimised = false;
};

}  // namespace engine
