/*
 * Turns devices into two things the input controller can use: a table of gamepad button states and
 * one list of touches. Fingers are copied as they are, while the real mouse and the virtual mouse
 * are each followed by followButton, which makes a touch out of a button and a position. Escape is
 * fed into the table as the South button when a listener wants it. All state is static and carries
 * over from frame to frame, because presses, releases and movement are found by comparing with the
 * previous call.
 */
#include "Scripts/Input/InputHelper.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/VirtualMouseManager.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

using engine::GamepadButton;
using engine::Key;
using engine::MouseButton;
using engine::TouchPhase;

constexpr int mouseFingerId = 0;
constexpr int virtualMouseFingerId = 1;

/// Keeps `touch` in step with a button: it exists from the frame of the press to that of the release.
void followButton(std::optional<TouchCreator>& touch, int fingerId, engine::Vec2 position, engine::ButtonState button) {
    // The touch outlives the button by one frame: the frame of the release still yields an Ended
    // touch, and the next call removes it.
    if (!button.isDown() && !button.wentUp()) return touch.reset();
    // A new press starts with no movement, even if the touch of a release one frame earlier is
    // still there. Pressed at (100, 50) and then held at (110, 50), the touch is Began with delta
    // (0, 0), then Moved with delta (10, 0).
    const engine::Vec2 delta = touch && !button.wentDown() ? position - touch->position : engine::Vec2();
    TouchPhase phase = delta == engine::Vec2() ? TouchPhase::Stationary : TouchPhase::Moved;
    if (button.changed()) phase = button.isDown() ? TouchPhase::Began : TouchPhase::Ended;
    touch = TouchCreator{{fingerId, position, delta, phase}};
}

bool isEscapeTyped(const engine::Input& input) {
    return std::ranges::any_of(input.keystrokes(), [](const engine::Keystroke& keystroke) {
        return keystroke.command == engine::EditCommand::Escape;
    });
}

bool backKeyWentDown(const engine::Input& input) {
    return input.button(Key::Escape).wentDown() || isEscapeTyped(input);
}

}  // namespace

const engine::ProcessWide InputHelper::processWide(isInitialized, isUseGamepad, isUseVirtualMouse, gamePadButtons,
                                                   lastFakeTouch, lastFakeTouchForVM, touches, isVMLeftDown, isVMLeftUp,
                                                   isVMLeft, vmPosition, currentScaleFactor, isBackKey,
                                                   backKeyPressFrame);

void InputHelper::init() {
    using enum GamepadButton;
    touches.clear();
    // Needed because try_emplace leaves existing entries alone, so old states and listeners would
    // otherwise survive. Pointers from getGamePadButtonStatus do not outlive this call.
    gamePadButtons.clear();
    for (const GamepadButton button :
         {East, South, North, West, RightShoulder, RightTrigger, LeftShoulder, LeftTrigger, Select, Start}) {
        gamePadButtons.try_emplace(button);
    }
    isInitialized = true;
}

void InputHelper::updateGamepadButtons() {
    const engine::Input& input = engine::input();
    for (auto& [button, status] : gamePadButtons) {
        const float value = input.button(button).value;
        // Tests the real button value, not the 1 that Escape puts in for South below, so going
        // back by keyboard does not mark the gamepad as in use.
        if (value >= engine::pressPoint) isUseGamepad = true;
        status.updateButton(button == GamepadButton::South && isBackKeyHeld() ? 1 : value);
    }
    const bool isClicked = input.button(MouseButton::Left).wentDown() || input.button(MouseButton::Right).wentDown();
    // Comes after the loop so that a click, or a missing gamepad, overrides a button held in the
    // same frame.
    if (!input.hasGamepad() || isClicked) isUseGamepad = false;
}

ButtonStatusDataset* InputHelper::getGamePadButtonStatus(GamepadButton button) {
    const auto found = gamePadButtons.find(button);
    return found != gamePadButtons.end() ? &found->second : nullptr;
}

bool InputHelper::checkUseGamePad() {
    const engine::Input& input = engine::input();
    const bool isClicking = input.button(MouseButton::Left).isDown() || input.button(MouseButton::Right).isDown();
    // Touch and mouse take precedence over the gamepad. With nothing held on any device the
    // earlier answer stands.
    if (!input.hasGamepad() || !input.touches().empty() || isClicking) {
        isUseGamepad = false;
    } else if (std::ranges::any_of(gamePadButtons, [&](auto& entry) { return input.button(entry.first).isDown(); })) {
        isUseGamepad = true;
    }
    return isUseGamepad;
}

bool InputHelper::isBackKeyHeld() {
    const engine::Input& input = engine::input();
    const std::int64_t frame = engine::Time::frameCount();
    if (backKeyPressFrame != frame && backKeyWentDown(input)) {
        backKeyPressFrame = frame;
        const ButtonStatusDataset* back = getGamePadButtonStatus(GamepadButton::South);
        // Settled once for each press: if the listener goes away while Escape is still down, South
        // keeps reading as held and its release is still seen. Without a listener at the press,
        // Escape is ignored until it is pressed again.
        isBackKey = back != nullptr && back->onUp.isHeard();
    }
    const bool isHeld = backKeyPressFrame == frame || input.button(Key::Escape).isDown();
    return isBackKey && isHeld;
}

const std::vector<engine::Touch>& InputHelper::updateTouches() {
    const engine::Input& input = engine::input();
    touches.assign(input.touches().begin(), input.touches().end());
    if (!touches.empty()) isUseGamepad = false;

    followButton(lastFakeTouch, mouseFingerId, input.mousePosition(), input.mousePress());
    if (lastFakeTouch) touches.push_back(lastFakeTouch->Create());
    // Tested before the virtual mouse is added, so only fingers and the real mouse switch to click
    // mode here.
    if (!touches.empty()) InputController::changeBlockClickOrSubmit(false);

    readVirtualMouse();
    // The second value says whether the button was down in the previous reading: true on release
    // and while held on, false in the frame of the press.
    const engine::ButtonState button{isVMLeft ? 1.0F : 0.0F, isVMLeftUp || (isVMLeft && !isVMLeftDown)};
    followButton(lastFakeTouchForVM, virtualMouseFingerId,
                 CommonHelper::uiVirtualPositionToRealPosition(getCurrentCanvas(), vmPosition), button);
    isUseVirtualMouse = lastFakeTouchForVM.has_value();
    if (lastFakeTouchForVM) touches.push_back(lastFakeTouchForVM->Create());
    return touches;
}

void InputHelper::readVirtualMouse() {
    if (!VirtualMouseManager::instance) return;
    vmPosition = VirtualMouseManager::instance->getPosition();
    const bool wasLeft = std::exchange(isVMLeft, VirtualMouseManager::instance->getLeftButton());
    isVMLeftDown = isVMLeft && !wasLeft;
    isVMLeftUp = !isVMLeft && wasLeft;
}

engine::Ref<engine::Canvas> InputHelper::getCurrentCanvas() {
    // Looked up again only while the kept reference is unset, so a virtual mouse that appears
    // later is still found.
    if (!currentCanvas && VirtualMouseManager::instance) {
        currentCanvas = VirtualMouseManager::instance->object().getInParents<engine::Canvas>();
    }
    return currentCanvas;
}

float InputHelper::getScaleFactor() {
    if (const auto canvas = getCurrentCanvas()) currentScaleFactor = canvas->scaleFactor();
    return currentScaleFactor;
}

}  // namespace Kelvara::tolvane
