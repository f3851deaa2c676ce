#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "Engine/Input/ButtonState.h"
#include "Engine/Input/Touch.h"
#include "Engine/Platform/DeviceEvent.h"

namespace engine {

/// The keyboard, mouse, touch screen and gamepad as they are during one frame. Positions are screen pixels from the
/// lower left corner. A button changes at most once a frame, so polling misses no press, however short.
class DeviceState {
public:
    /// Begins a frame: takes from the front of `events` as many as fit into it and leaves the rest for the next.
    /// While `isTyping`, keys make keystrokes and do not count as pressed; otherwise the other way round.
    void advance(std::vector<DeviceEvent>& events, bool isTyping);

    [[nodiscard]] const ButtonState& button(Key key) const { return keys.at(static_cast<std::size_t>(key)); }
    [[nodiscard]] const ButtonState& button(MouseButton which) const {
        return mouseButtons.at(static_cast<std::size_t>(which));
    }
    [[nodiscard]] const ButtonState& button(GamepadButton which) const {
        return gamepadButtons.at(static_cast<std::size_t>(which));
    }

    /// This frame's typing, in order, and the text that an input method is still composing.
    [[nodiscard]] std::span<const Keystroke> keystrokes() const { return typed; }
    [[nodiscard]] const std::string& composition() const { return composing; }

    /// The first finger on the screen moves it too.
    [[nodiscard]] Vec2 mousePosition() const { return mouse; }
    /// Whether the mouse itself moved, turned its wheel or had a button pressed in this frame.
    [[nodiscard]] bool wasMouseUsed() const { return isMouseUsed; }
    /// Notches turned in this frame; y is positive away from the player.
    [[nodiscard]] Vec2 wheel() const { return wheelNotches; }

    /// The fingers on the screen and those lifted in this frame, in the order they came down.
    [[nodiscard]] std::span<const Touch> touches() const { return fingers; }

    [[nodiscard]] bool hasGamepad() const { return isGamepadConnected; }
    /// At most 1 long, y up, and zero inside the dead zone or without a gamepad.
    [[nodiscard]] Vec2 stick(GamepadStick which) const { return sticks.at(static_cast<std::size_t>(which)); }

private:
    template <class Control, class Value = ButtonState>
    using Each = std::array<Value, static_cast<std::size_t>(Control::Count)>;

    void beginFrame();
    [[nodiscard]] bool isPressEnding() const;

    // Each answers false, and changes nothing, when the event has to wait for the next frame.
    bool take(const KeyEvent& event);
    bool take(const Keystroke& event);
    bool take(const CompositionEvent& event);
    bool take(const MouseMoveEvent& event);
    bool take(const MouseButtonEvent& event);
    bool take(const WheelEvent& event);
    bool take(const TouchEvent& event);
    bool take(const GamepadChangeEvent& event);
    bool take(const GamepadButtonEvent& event);
    bool take(const GamepadStickEvent& event);

    Each<Key> keys{};
    std::vector<Keystroke> typed;
    std::string composing;
    bool isTakingText = false;

    Each<MouseButton> mouseButtons{};
    Vec2 mouse;
    Vec2 wheelNotches;
    bool isMouseUsed = false;

    std::vector<Touch> fingers;

    Each<GamepadButton> gamepadButtons{};
    Each<GamepadStick, Vec2> sticks{};
    bool isGamepadConnected = false;
};

}  // namespace engine
