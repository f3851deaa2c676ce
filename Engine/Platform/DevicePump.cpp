/*
 * Turns SDL's events into `DeviceEvent`s and window news. Each pump first carries the engine's
 * wishes, the motor speeds and the text area, out to the hardware, and then empties SDL's queue,
 * offering each event to the window, input and gamepad translators in turn. Positions change on
 * the way from SDL's window coordinates, with y down, to pixels from the lower left corner.
 * Whether the window is minimised is remembered between pumps and decides if the next one waits.
 */
#include "Engine/Platform/DevicePump.h"

#include <SDL.h>

namespace engine {
namespace {

// With no events arriving, a loop around the pump turns about ten times a second.
constexpr int minimisedWaitMilliseconds = 100;

// Goes by scancode, which is the key's place. A key the engine does not tell apart gives nothing,
// and `translateKey` then pushes no `KeyEvent`.
std::optional<Key> keyOf(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

// Goes by key symbol, which follows the keyboard layout, unlike `keyOf`: the V that pastes is the
// one the layout puts there.
std::optional<EditCommand> commandOf(const SDL_Keysym& key) {
    if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) return EditCommand::Paste;
    if (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0) return EditCommand::Paste;
    switch (key.sym) {
        case SDLK_BACKSPACE: return EditCommand::Backspace;
        case SDLK_DELETE: return EditCommand::Delete;
        case SDLK_LEFT: return EditCommand::Left;
        case SDLK_RIGHT: return EditCommand::Right;
        case SDLK_HOME: return EditCommand::Home;
        case SDLK_END: return EditCommand::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditCommand::Enter;
        case SDLK_ESCAPE: return EditCommand::Escape;
        default: return std::nullopt;
    }
}

void translateKey(const SDL_KeyboardEvent& event, Devices& devices) {
    const bool isDown = event.state == SDL_PRESSED;
    // One press can give both kinds of event. Holding Backspace pushes a single `KeyEvent` but a
    // `Keystroke` for every repeat, and letting go pushes only a `KeyEvent`.
    if (const auto key = keyOf(event.keysym.scancode); key && event.repeat == 0) devices.push(KeyEvent{*key, isDown});
    if (const auto command = commandOf(event.keysym); command && isDown) devices.push(Keystroke{*command});
}

/// A window's size by `measure`: SDL counts the pointer in points, and we in pixels, of which a dense screen has more.
Vec2 sizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    // Starts at 1, not 0, because callers divide by the size, and there may be no window to
    // measure.
    int width = 1;
    int height = 1;
    if (window != nullptr) measure(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// The screen position at these fractions of a window, measured from its upper left corner.
Vec2 positionAt(SDL_Window* window, float across, float down) {
    const Vec2 pixels = sizeOf(window, SDL_GetWindowSizeInPixels);
    // SDL measures downwards, so the height is turned over: a quarter of the way down a window 800
    // pixels high is y = 600.
    return {across * pixels.x, (1 - down) * pixels.y};
}

MouseMoveEvent moveTo(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    const Vec2 points = sizeOf(window, SDL_GetWindowSize);
    // Dividing points by points leaves a fraction that holds at any pixel density: x = 100 in a
    // window 400 points and 800 pixels wide is 0.25, which becomes pixel 200.
    return {positionAt(window, static_cast<float>(x) / points.x, static_cast<float>(y) / points.y)};
}

void translateButton(const SDL_MouseButtonEvent& event, Devices& devices) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    // The position goes first, so that the button event behind it in the queue applies where the
    // click happened, even if no motion was reported before.
    devices.push(moveTo(event.windowID, event.x, event.y));
    const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
    devices.push(MouseButtonEvent{button, event.state == SDL_PRESSED});
}

void translateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, Devices& devices) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    const bool isTouchpad = type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    if (isTouchpad) return;  // It moves the mouse.
    // SDL gives finger positions as fractions of the window already, so they need no division as
    // the mouse's do.
    const Vec2 position = positionAt(SDL_GetWindowFromID(event.windowID), event.x, event.y);
    devices.push(TouchEvent{static_cast<int>(event.fingerId), phase, position});
}

void translateInput(const SDL_Event& event, Devices& devices) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: translateKey(event.key, devices); break;
        case SDL_TEXTINPUT: devices.push(Keystroke{EditCommand::Insert, event.text.text}); break;
        case SDL_TEXTEDITING: devices.push(CompositionEvent{event.edit.text}); break;
        case SDL_TEXTEDITING_EXT:
            devices.push(CompositionEvent{event.editExt.text});
            // SDL allocates this text and leaves it to the receiver to free, unlike the array
            // inside a plain SDL_TEXTEDITING event. It must go only after the event above has
            // copied it into its string.
            SDL_free(event.editExt.text);
            break;
        case SDL_MOUSEMOTION: devices.push(moveTo(event.motion.windowID, event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: translateButton(event.button, devices); break;
        case SDL_MOUSEWHEEL:
            devices.push(WheelEvent{{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)}});
            break;
        case SDL_FINGERDOWN: translateFinger(event.tfinger, TouchPhase::Began, devices); break;
        case SDL_FINGERMOTION: translateFinger(event.tfinger, TouchPhase::Moved, devices); break;
        case SDL_FINGERUP: translateFinger(event.tfinger, TouchPhase::Ended, devices); break;
        default: break;
    }
}

void noteWindow(const SDL_Event& event, WindowNews& news) {
    // `event.window` is one member of a union and means something only in a window event, so every
    // other type counts as no change.
    const int change = event.type == SDL_WINDOWEVENT ? static_cast<int>(event.window.event) : SDL_WINDOWEVENT_NONE;
    if (event.type == SDL_QUIT) {
        news.isQuitAsked = true;
    } else if (change == SDL_WINDOWEVENT_CLOSE) {
        news.isCloseAsked = true;
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED) {
        news.isMinimised = true;
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
               change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_FOCUS_GAINED) {
        news.isMinimised = false;
    }
}

/// Tells the input method where the text field is, so that its list of candidates opens beside it.
void placeInputMethod(const Rect& area) {
    SDL_Window* window = SDL_GetKeyboardFocus();
    const Vec2 pixels = sizeOf(window, SDL_GetWindowSizeInPixels);
    // Turns pixels back into points. With 1600 pixels for 800 points the scale is 0.5, and an area
    // whose top edge is at y = 1500 starts (1600 - 1500) * 0.5 = 50 points from the top of the
    // window.
    const auto points = [scale = sizeOf(window, SDL_GetWindowSize).y / pixels.y](float length) {
        return static_cast<int>(length * scale);
    };
    const SDL_Rect place{points(area.min.x), points(pixels.y - area.max().y), points(area.size.x), points(area.size.y)};
    SDL_SetTextInputRect(&place);
}

void followTextInput(const std::optional<Rect>& area) {
    // Nothing happens while SDL is already in the wanted state, so input is started and stopped
    // only on a change, and the place is sent just before a start.
    if (area.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!area) return SDL_StopTextInput();
    placeInputMethod(*area);
    SDL_StartTextInput();
}

}  // namespace

DevicePump::DevicePump() {
    // Without these two, SDL may also report a touch as a mouse event or the reverse, and one
    // finger would act twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that brings the window to the front arrive as a click as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Has SDL send a composition too long for the event's fixed array whole, as
    // SDL_TEXTEDITING_EXT.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // The game may ask before it ends.
}

WindowNews DevicePump::pump(Devices& devices) {
    gamepads.drive(isMinimised ? Rumble{} : devices.rumble);
    followTextInput(devices.textInputArea);
    // Given no place to store an event, SDL leaves the one that ends the wait in the queue, where
    // the loop below finds it.
    if (isMinimised) SDL_WaitEventTimeout(nullptr, minimisedWaitMilliseconds);

    // Starts from the last known state because events tell only of changes. The two requests start
    // false, so each is reported by one pump only.
    WindowNews news{.isMinimised = isMinimised};
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        noteWindow(event, news);
        translateInput(event, devices);
        gamepads.translate(event, devices);
    }
    isMinimised = news.isMinimised;
    return news;
}

}  // namespace engine
