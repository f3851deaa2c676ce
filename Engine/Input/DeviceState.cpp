/*
 * Turns the queue of device events into the state of one frame. Advancing first closes the last
 * frame, then offers the events in order to the take overloads until one refuses. That event and
 * those behind it stay queued, so their order holds across frames. Refusing is how a quick press
 * and release become visible in two successive frames.
 */
#include "Engine/Input/DeviceState.h"

#include <algorithm>

namespace engine {
namespace {

// A stick never rests exactly in the middle, and seldom reaches the rim.
constexpr float innerDeadZone = 0.125F;
constexpr float outerDeadZone = 0.925F;

// Stretches the range between the dead zones to 0..1 and keeps the direction: a tilt 0.525 long
// becomes (0.525 - 0.125) / 0.8 = 0.5 long. The early return also avoids dividing by a length of
// zero.
Vec2 withoutDeadZone(Vec2 tilt) {
    const float reach = glm::length(tilt);
    if (reach <= innerDeadZone) return {};
    return tilt * (std::min(1.0F, (reach - innerDeadZone) / (outerDeadZone - innerDeadZone)) / reach);
}

/// Refuses to undo a change that no frame has seen yet.
template <class Buttons, class Control>
bool trySet(Buttons& buttons, Control control, float value) {
    ButtonState& button = buttons.at(static_cast<std::size_t>(control));
    // A release right after an unseen press is refused, while a trigger that went from 0 to 0.6
    // may still move on to 0.8, as it stays pressed.
    if (button.changed() && button.isDown() != (value >= pressPoint)) return false;
    button.value = value;
    return true;
}

}  // namespace

void DeviceState::advance(std::vector<DeviceEvent>& events, bool isTyping) {
    // Has to be set before beginFrame, which drops the composition once typing has ended.
    isTakingText = isTyping;
    beginFrame();
    const auto isTaken = [this](const DeviceEvent& event) {
        return std::visit([this](const auto& each) { return take(each); }, event);
    };
    // The search itself applies the events, each once, and stops at the first that is refused.
    events.erase(events.begin(), std::ranges::find_if_not(events, isTaken));
}

void DeviceState::beginFrame() {
    std::ranges::for_each(keys, &ButtonState::beginFrame);
    std::ranges::for_each(mouseButtons, &ButtonState::beginFrame);
    std::ranges::for_each(gamepadButtons, &ButtonState::beginFrame);
    typed.clear();
    if (!isTakingText) composing.clear();
    wheelNotches = {};
    isMouseUsed = false;
    std::erase_if(fingers, [](const Touch& finger) { return !finger.isDown(); });
    for (Touch& finger : fingers) {
        finger.phase = TouchPhase::Stationary;
        finger.deltaPosition = {};
    }
}

/// One press ends a frame before the next begins, whichever devices make them.
bool DeviceState::isPressEnding() const {
    return button(MouseButton::Left).wentUp() || !std::ranges::all_of(fingers, &Touch::isDown);
}

// While typing, a key event can only let the key up, so one held since before does not stay down
// after its release.
bool DeviceState::take(const KeyEvent& event) { return trySet(keys, event.key, event.isDown && !isTakingText ? 1 : 0); }

bool DeviceState::take(const Keystroke& event) {
    if (!isTakingText) return true;
    // Inserted text ends the composition; cleared any later, the check below would drop the
    // insertion.
    if (event.command == EditCommand::Insert) composing.clear();
    if (composing.empty()) typed.push_back(event);  // While it composes, the editing keys are the input method's.
    return true;
}

bool DeviceState::take(const CompositionEvent& event) {
    if (isTakingText) composing = event.text;
    return true;
}

bool DeviceState::take(const MouseMoveEvent& event) {
    if (event.position == mouse) return true;
    if (button(MouseButton::Left).changed()) return false;  // A click is seen where it was made.
    mouse = event.position;
    isMouseUsed = true;
    return true;
}

bool DeviceState::take(const MouseButtonEvent& event) {
    // The order matters: trySet changes the button, so it may run only when nothing else refuses
    // the event.
    if (isPressEnding() || !trySet(mouseButtons, event.button, event.isDown ? 1 : 0)) return false;
    isMouseUsed = true;
    return true;
}

bool DeviceState::take(const WheelEvent& event) {
    wheelNotches += event.notches;
    isMouseUsed = true;
    return true;
}

bool DeviceState::take(const TouchEvent& event) {
    auto finger = std::ranges::find(fingers, event.fingerId, &Touch::fingerId);
    if (finger != fingers.end()) {
        // A finger that came down or lifted in this frame takes nothing more until the next, so
        // that both phases are seen.
        if (finger->phase == TouchPhase::Began || !finger->isDown()) return false;
        // Several moves in one frame add up: 3 pixels and then 4 give 7.
        finger->deltaPosition += event.position - finger->position;
        finger->position = event.position;
        finger->phase = event.phase;
    } else if (event.phase == TouchPhase::Began) {
        if (isPressEnding()) return false;
        fingers.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
    }
    // An event for an unknown finger that is not a start changes no finger and is still consumed,
    // or it would block the queue for good.
    if (!fingers.empty()) mouse = fingers.front().position;
    return true;
}

bool DeviceState::take(const GamepadChangeEvent& event) {
    // Resetting the buttons would wipe out a press that no frame has seen, so the change waits.
    if (std::ranges::any_of(gamepadButtons, &ButtonState::wentDown)) return false;
    isGamepadConnected = event.isConnected;
    for (ButtonState& each : gamepadButtons) each.value = 0;
    sticks = {};
    return true;
}

bool DeviceState::take(const GamepadButtonEvent& event) { return trySet(gamepadButtons, event.button, event.value); }

bool DeviceState::take(const GamepadStickEvent& event) {
    sticks.at(static_cast<std::size_t>(event.stick)) = withoutDeadZone(event.tilt);
    return true;
}

}  // namespace engine
