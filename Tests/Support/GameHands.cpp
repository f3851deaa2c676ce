/*
 * Turns a test's taps, drags and keystrokes into device events for the game. Gestures are built
 * from moveTo, pressAt and release, which choose the events by the hand in use; these go through
 * send, which queues an event and runs one frame. The touch position is kept in `finger` between
 * press and release. Aiming with the gamepad takes many frames, because the stick has to steer the
 * cursor there.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/VirtualCursor.h"
#include "Scripts/Input/VirtualMouseManager.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Sight.h"

namespace Kelvara::tolvane {
namespace {

using namespace engine;

constexpr int firstFinger = 0;
constexpr int secondFinger = 1;
// Drags and pinches are spread over this many moves, so that the game sees a path over several
// frames and not one jump.
constexpr int gestureSteps = 12;

/// How far to tilt the stick for a share of the cursor's full speed, as a practised thumb has learnt.
float tiltFor(float share) {
    constexpr float deadZone = 0.125F;
    constexpr float travel = 0.8F;
    // The square root undoes a response that grows with the square of the tilt beyond the dead
    // zone. A quarter of the speed needs 0.125 + 0.8 × 0.5 = 0.525; shares above 1 are held at
    // 0.925.
    return deadZone + travel * std::sqrt(clamp01(share));
}

/// What a text field takes from a key besides letters, as the window system reports it beside the key itself.
std::optional<EditCommand> editingBy(Key key) {
    switch (key) {
        case Key::Left: return EditCommand::Left;
        case Key::Right: return EditCommand::Right;
        case Key::Enter: return EditCommand::Enter;
        case Key::Escape: return EditCommand::Escape;
        case Key::Backspace: return EditCommand::Backspace;
        default: return std::nullopt;
    }
}

}  // namespace

void Game::tap(std::string_view path) {
    waitUntilPressable(path);
    if (hand == Hand::gamepad) {
        moveTo(positionOf(path));  // This takes time, in which the object may move.
        waitUntilPressable(path);
    }
    tapAt(positionOf(path));
}

void Game::tapAt(Vec2 position) {
    while (input().arePressesRefused()) run();
    pressAt(position);
    release();
    run();
}

void Game::pressAt(Vec2 position) {
    moveTo(position);
    switch (hand) {
        // `finger` is still empty when moveTo runs above, so no move is sent for a touch that has
        // not begun.
        case Hand::touch: finger = position; return send(TouchEvent{firstFinger, TouchPhase::Began, position});
        case Hand::mouse: return send(MouseButtonEvent{MouseButton::Left, true});
        case Hand::gamepad: return hold(GamepadButton::East);
    }
}

void Game::moveTo(Vec2 position) {
    if (hand == Hand::mouse) send(MouseMoveEvent{position});
    if (hand == Hand::gamepad) steerTo(position);
    // A touch has a position only while it is down, so moving a lifted finger sends nothing.
    if (hand == Hand::touch && finger) send(TouchEvent{firstFinger, TouchPhase::Moved, *(finger = position)});
}

void Game::release() {
    switch (hand) {
        // Empties `finger` as it reads it; letting go without a press before it throws, since
        // there is no value.
        case Hand::touch: return send(TouchEvent{firstFinger, TouchPhase::Ended, std::exchange(finger, {}).value()});
        case Hand::mouse: return send(MouseButtonEvent{MouseButton::Left, false});
        case Hand::gamepad: return hold(GamepadButton::East, 0);
    }
}

void Game::steerTo(Vec2 position) {
    constexpr float nearEnough = 0.5F;
    constexpr int mostFrames = 600;
    const Ref<VirtualMouseManager> cursor = VirtualMouseManager::instance;
    if (!cursor) fail("This scene has no virtual mouse for the gamepad to steer");
    // The cursor is tested in each round because the frames that tilt runs may take it away, for
    // instance with its scene.
    for (int frame = 0; cursor; ++frame) {
        const Vec2 way = position / cursor->CurrentScale() - cursor->getPosition();
        if (glm::length(way) < nearEnough) break;
        if (frame == mostFrames) fail(fmt::format("The cursor cannot get to ({}, {})", position.x, position.y));
        // The distance left as a share of what the cursor covers in one frame at full speed. At
        // 600 a second and 60 frames that is 10, so 4 left asks for 0.4 and slows the cursor to
        // arrive without overshooting.
        const float share = glm::length(way) / (cursor->_virtualMouse->speed * Time::delta());
        tilt(GamepadStick::Left, directionOf(way) * tiltFor(share));
    }
    // Without centring the stick the cursor would keep drifting after its arrival.
    tilt(GamepadStick::Left, {});
}

void Game::drag(std::string_view path, Vec2 by) {
    waitUntilPressable(path);
    dragFrom(positionOf(path), by);
}

void Game::dragFrom(Vec2 from, Vec2 by) {
    constexpr float secondsToRest = 0.5F;
    pressAt(from);
    for (int step = 1; step <= gestureSteps; ++step) moveTo(from + by * (static_cast<float>(step) / gestureSteps));
    // Holding still before letting go keeps the drag from ending as a fling.
    wait(secondsToRest);
    release();
    run();
}

void Game::scrollTo(std::string_view path) {
    constexpr int mostDrags = 100;
    constexpr float longestDrag = 0.4F;  ///< As a share of the viewport.
    const Ref<Object> item = find(path);
    const Ref<ScrollView> view = item->getInParents<ScrollView>();
    if (!view) fail(fmt::format("{} is in no scroll view", item->label()));
    // Viewport sizes are in canvas units, so the scale turns them into the screen pixels that
    // dragging uses.
    const Vec2 reach = view->viewport().size() * item->getInParents<Canvas>()->scaleFactor() * longestDrag;
    const Vec2 axes(view->horizontal, view->vertical);
    // Goes on until the item's very middle can be pressed; an edge peeping into view is not
    // enough.
    for (int drags = 0; sight::pressPointOf(*item) != sight::middleOf(*item); ++drags) {
        if (drags == mostDrags) fail(fmt::format("{} {}", item->label(), sight::whyNotPressable(*item)));
        const Vec2 middle = sight::middleOf(view->viewport().object());
        // Drags by the way from the item to the viewport's middle, cut to the reach: with a reach
        // of 200, an item 450 pixels off is first dragged by 200. Multiplying by the axes drops
        // directions in which the view does not scroll.
        dragFrom(middle, glm::clamp(middle - sight::middleOf(*item), -reach, reach) * axes);
    }
}

void Game::pinch(std::string_view path, float fromPixels, float toPixels) {
    const Vec2 middle = positionOf(path);
    const auto place = [&](TouchPhase phase, float distance) {
        // The first finger's event is only queued, so that both fingers arrive in the one frame
        // that send runs.
        service<Devices>().push(TouchEvent{firstFinger, phase, middle - Vec2(distance / 2, 0)});
        send(TouchEvent{secondFinger, phase, middle + Vec2(distance / 2, 0)});
        run();
    };
    place(TouchPhase::Began, fromPixels);
    for (int step = 1; step <= gestureSteps; ++step) {
        place(TouchPhase::Moved, engine::lerp(fromPixels, toPixels, static_cast<float>(step) / gestureSteps));
    }
    place(TouchPhase::Ended, toPixels);
}

void Game::turnWheel(std::string_view path, float notches) {
    // Sends the mouse event directly, whichever hand is in use, because moveTo would follow the
    // hand.
    send(MouseMoveEvent{positionOf(path)});
    send(WheelEvent{{0, notches}});
}

void Game::type(const std::string& text) {
    if (!service<Devices>().textInputArea) fail("No text field is taking text");
    send(Keystroke{EditCommand::Insert, text});
}

void Game::type(EditCommand command) { send(Keystroke{command}); }

void Game::press(Key key) {
    hold(key);
    hold(key, false);
    run();
}

void Game::press(GamepadButton button) {
    hold(button);
    hold(button, 0);
    run();
}

void Game::hold(Key key, bool isDown) {
    const auto command = editingBy(key);
    // Only pressing an editing key has a second event; letting go, or a key without an edit, sends
    // the key alone.
    if (!isDown || !command) return send(KeyEvent{key, isDown});
    // Queued without a frame of its own, so that the key and its edit reach the game together.
    service<Devices>().push(KeyEvent{key, isDown});
    send(Keystroke{*command});
}

void Game::hold(GamepadButton button, float value) {
    plugGamepad();
    send(GamepadButtonEvent{button, value});
}

void Game::tilt(GamepadStick stick, Vec2 direction) {
    plugGamepad();
    send(GamepadStickEvent{stick, direction});
}

void Game::plugGamepad(bool isPluggedIn) {
    // Sends only on a change, so a gamepad already plugged in costs no extra frame.
    if (input().hasGamepad() != isPluggedIn) send(GamepadChangeEvent{isPluggedIn});
}

void Game::send(DeviceEvent event) {
    service<Input>();  // It must be there before the frame begins, to take the event in that frame.
    service<Devices>().push(std::move(event));
    run();
}

}  // namespace Kelvara::tolvane
