#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "Engine/Core/Math.h"

namespace engine {

/// The keys the engine tells apart. W, A, S and D are places on the keyboard, whatever its layout prints there.
enum class Key : std::uint8_t { W, A, S, D, Up, Down, Left, Right, Enter, Space, Escape, Backspace, Count };

/// What a key, or a key with a modifier, asks of a text field.
enum class EditCommand : std::uint8_t { Insert, Backspace, Delete, Left, Right, Home, End, Paste, Enter, Escape };

enum class MouseButton : std::uint8_t { Left, Right, Count };

/// The face buttons are named by their place, not by their labels, which differ between makers.
enum class GamepadButton : std::uint8_t {
    East,
    South,
    North,
    West,
    RightShoulder,
    RightTrigger,
    LeftShoulder,
    LeftTrigger,
    Select,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class GamepadStick : std::uint8_t { Left, Right, Count };

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

// Positions are in screen pixels from the lower left corner.

struct KeyEvent {
    Key key;
    bool isDown;
};

/// One step of typing. A held key repeats it.
struct Keystroke {
    EditCommand command;
    std::string text{};  ///< UTF-8; only for `Insert`.
};

/// The text that an input method is still composing; empty once it is committed or given up.
struct CompositionEvent {
    std::string text;
};

struct MouseMoveEvent {
    Vec2 position;
};

struct MouseButtonEvent {
    MouseButton button;
    bool isDown;
};

struct WheelEvent {
    Vec2 notches;  ///< y is positive away from the player.
};

struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

/// A gamepad came, went or took over from another. All its controls are at rest afterwards.
struct GamepadChangeEvent {
    bool isConnected;
};

struct GamepadButtonEvent {
    GamepadButton button;
    float value;  ///< 0 to 1; only the triggers lie between.
};

struct GamepadStickEvent {
    GamepadStick stick;
    Vec2 tilt;  ///< -1 to 1 on each axis, y up, before any dead zone.
};

/// Something the player did with a device.
using DeviceEvent = std::variant<KeyEvent, Keystroke, CompositionEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent,
                                 TouchEvent, GamepadChangeEvent, GamepadButtonEvent, GamepadStickEvent>;

}  // namespace engine
