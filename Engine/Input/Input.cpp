/*
 * Turns the state of the devices into actions, a submit button and a single pointer. In the input
 * phase the devices take their events first, then the press keys are dealt to the mouse or the
 * virtual mouse, and last the pointer picks its device and reads position, scroll and click. Each
 * step reads what the earlier ones have set, so their order must stay. Actions are read against
 * this object, whose read gives the present value of any control.
 */
#include "Engine/Input/Input.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Platform/Devices.h"

namespace engine {
namespace {

Vec2 valueOf(const Input& input, GamepadStick stick) { return input.stick(stick); }

Vec2 valueOf(const Input& input, PointerControl control) {
    const std::span<const Touch> touches = input.touches();
    switch (control) {
        case PointerControl::MousePosition: return input.mousePosition();
        case PointerControl::MouseWheel: return input.wheel();
        case PointerControl::MousePress: return {input.mousePress().value, 0};
        // With no finger listed, this is still where the first one last was, unless the mouse has
        // moved since.
        case PointerControl::TouchPosition: return touches.empty() ? input.mousePosition() : touches.front().position;
        case PointerControl::TouchPress: return {!touches.empty() && touches.front().isDown() ? 1.0F : 0.0F, 0};
        case PointerControl::VirtualMousePosition: return input.virtualMouse.position;
        case PointerControl::VirtualMouseButton: return {input.virtualMouse.button.value, 0};
    }
    return {};
}

// Serves keys, mouse buttons and gamepad buttons; the overloads above take the other kinds of
// control.
template <class Button>
Vec2 valueOf(const Input& input, Button button) {
    return {input.button(button).value, 0};
}

}  // namespace

Input::Input() {
    using enum PointerControl;
    actions.point.bind({MousePosition, TouchPosition, VirtualMousePosition});
    actions.click.bind({MousePress, TouchPress, VirtualMouseButton});
    actions.scroll.bind({MouseWheel});
    actions.submit.bind({GamepadButton::East, Key::Enter, Key::Space});
    auto& [left, up, right, down] = actions.navigate;
    left.bind({GamepadButton::DpadLeft, Key::Left});
    up.bind({GamepadButton::DpadUp, Key::Up});
    right.bind({GamepadButton::DpadRight, Key::Right});
    down.bind({GamepadButton::DpadDown, Key::Down});
}

MoveDirection Input::navigation() const {
    const auto isHeld = [this](const InputAction& action) { return action.read(*this).x >= pressPoint; };
    // The index of the first held action is the direction, so left wins over up when both are
    // held. With none held the index is 4, which MoveDirection::None has to equal.
    return static_cast<MoveDirection>(std::ranges::find_if(actions.navigate, isHeld) - actions.navigate.begin());
}

Vec2 Input::read(const Control& control) const {
    return std::visit([this](auto each) { return valueOf(*this, each); }, control);
}

void Input::moveVirtualMouse(Vec2 position) {
    virtualMouse.position = position;
    virtualMouse.isSetAside = false;
    // A press stays with the device it began on: the virtual mouse has moved, but the pointer does
    // not follow it yet.
    if (currentPointer.button.isDown() && currentPointer.device != Device::VirtualMouse) return;
    pointWith(Device::VirtualMouse);
    currentPointer.position = actions.point.read(*this, Device::VirtualMouse);
}

void Input::refusePressesFor(float seconds) {
    // A shorter request never cuts a longer one: asking for 0.3 s while 0.5 s are left changes
    // nothing.
    refusePressesUntil = std::max(refusePressesUntil, Time::now() + seconds);
}

bool Input::arePressesRefused() const { return Time::now() < refusePressesUntil; }

void Input::setMotorSpeeds(float low, float high) { service<Devices>().rumble = {clamp01(low), clamp01(high)}; }

void Input::beginTextInput(const Rect& screenArea) { service<Devices>().textInputArea = screenArea; }

void Input::endTextInput() { service<Devices>().textInputArea.reset(); }

void Input::onPhase(Phase phase) {
    if (phase != Phase::input) return;
    Devices& devices = service<Devices>();
    advance(devices.pending, devices.textInputArea.has_value());
    pressPointer();
    submit.advance(actions.submit.read(*this).x);

    // The button still holds the last frame's value here, so the frame of a release is read from
    // the device that was pressed, and another can take over only in the next.
    if (!currentPointer.button.isDown()) choosePointerDevice();
    currentPointer.position = actions.point.read(*this, currentPointer.device);
    currentPointer.scroll = actions.scroll.read(*this);
    // The second finger of a pinch becomes the first when that one lifts, but that is no new press.
    const bool isLeftOver = currentPointer.device == Device::Touchscreen && !currentPointer.isPresent;
    const float click = isLeftOver ? 0 : actions.click.read(*this, currentPointer.device).x;
    // Only a press that starts inside the refused time is caught; one already under way goes on.
    // Once caught, it stays refused through isRefusingPress, even after the time is up, until the
    // click falls below pressPoint.
    const bool isRefused = isRefusingPress || (!currentPointer.button.isDown() && arePressesRefused());
    wasRefusingPress = std::exchange(isRefusingPress, click >= pressPoint && isRefused);
    // A refused press reads as 0, so the pointer shows neither its start nor its release.
    currentPointer.button.advance(isRefusingPress ? 0 : click);
}

/// Sends the keys to the mouse or to the virtual mouse, deciding while they are up, so that they press what is lit.
void Input::pressPointer() {
    const bool isStep = navigation() != MoveDirection::None;
    if (isStep) virtualMouse.isSetAside = true;
    // A navigate step outweighs any use of the mouse in the same frame.
    isMouseAhead = !isStep && (isMouseAhead || wasMouseUsed());
    pressKeys.advance(virtualMouse.press.read(*this, Device::Keyboard).x);
    // In the frame in which the keys go down, wasDown is still false, so the choice is made once
    // more and then held through the frame of their release. The pointer consulted is the last
    // frame's, as the device is chosen later.
    if (!pressKeys.wasDown) {
        areKeysOnMouse = isMouseAhead && currentPointer.isPresent && currentPointer.device == Device::Mouse;
    }
    const float forVirtualMouse =
        areKeysOnMouse ? virtualMouse.press.read(*this, Device::Gamepad).x : virtualMouse.press.read(*this).x;
    virtualMouse.button.advance(virtualMouse.isSetAside ? 0 : forVirtualMouse);
    // Taking the larger value keeps the press going while either the real button or the keys are
    // held.
    mouseButton.advance(std::max(button(MouseButton::Left).value, areKeysOnMouse ? pressKeys.value : 0));
}

void Input::choosePointerDevice() {
    // When several devices are used in one frame, a new finger comes before the virtual mouse, and
    // that before the mouse.
    if (!touches().empty() && touches().front().phase == TouchPhase::Began) {
        pointWith(Device::Touchscreen);
    } else if (virtualMouse.button.wentDown()) {
        pointWith(Device::VirtualMouse);
    } else if (wasMouseUsed()) {
        pointWith(Device::Mouse);
    } else if (currentPointer.device == Device::Touchscreen) {
        currentPointer.isPresent = false;
    }
}

void Input::pointWith(Device device) {
    currentPointer.isPresent = true;
    // The device is already switched when the listeners hear of it, and picking the same one again
    // raises nothing.
    if (std::exchange(currentPointer.device, device) != device) onPointerDeviceChanged.raise(device);
}

}  // namespace engine
