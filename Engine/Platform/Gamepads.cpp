/*
 * Turns SDL's game controller events into the engine's own and lets one gamepad at a time speak
 * for the player. All opened gamepads are remembered, but input is passed on from the current one
 * only; a button press or a wide enough tilt on another makes that one current. Such a change
 * stops the motors, forgets the stick positions and is announced before the input that caused it.
 * Rumble goes the other way, from the game to the current gamepad.
 */
#include "Engine/Platform/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

// Each renewal by drive restarts this time, so motors bridge the gap between frames but fall
// silent a quarter of a second after the last call.
constexpr Uint32 rumbleMilliseconds = 250;
constexpr float takeOverTilt = 0.5F;  ///< An idle gamepad's sticks drift; less than this does not make it the gamepad.

// The triggers are absent because SDL reports them as axes. A button without a counterpart, such
// as the guide button, gives nothing and is dropped by translate.
std::optional<GamepadButton> buttonOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

// Expects a speed from 0 to 1, as anything else would not fit 16 bits: 0.5 becomes 32767.
Uint16 motorSpeed(float speed) { return static_cast<Uint16>(speed * SDL_MAX_UINT16); }

}  // namespace

Gamepads::Gamepads() {
    // With this hint SDL names buttons by their place, not their label, so its A is the lowest
    // button even where another letter is printed on it.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) logWarning("Gamepads are not available: {}", SDL_GetError());
}

Gamepads::~Gamepads() {
    // The motors must stop while the gamepad is still open, since drive can no longer find a
    // closed one.
    drive({});
    for (const SDL_JoystickID id : opened) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::translate(const SDL_Event& event, Devices& devices) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: add(event.cdevice.which, devices); break;
        case SDL_CONTROLLERDEVICEREMOVED: remove(event.cdevice.which, devices); break;
        // The press claims the gamepad first, so that it already counts as input from the current
        // one. A release claims nothing.
        case SDL_CONTROLLERBUTTONDOWN: use(event.cbutton.which, devices); [[fallthrough]];
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = buttonOf(event.cbutton.button); button && event.cbutton.which == current) {
                devices.push(GamepadButtonEvent{*button, event.cbutton.state == SDL_PRESSED ? 1.0F : 0.0F});
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's axes run from -32768 to 32767, so the lowest value would come out just below
            // -1 without the clamp.
            const float value = std::max(-1.0F, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
            if (std::abs(value) > takeOverTilt) use(event.caxis.which, devices);
            if (event.caxis.which == current) moveAxis(event.caxis.axis, value, devices);
            break;
        }
        default: break;
    }
}

void Gamepads::drive(Rumble rumble) {
    // Only silence after silence is skipped. Equal speeds are sent again because the rumble runs
    // out, and the first zero after a rumble gets through to end it.
    if (rumble == Rumble{} && driven == Rumble{}) return;
    driven = rumble;
    if (SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(current)) {
        SDL_GameControllerRumble(gamepad, motorSpeed(rumble.low), motorSpeed(rumble.high), rumbleMilliseconds);
    }
}

void Gamepads::add(int deviceIndex, Devices& devices) {
    // The event carries a device index, which shifts as devices come and go; the instance id stays
    // the same while the gamepad is connected.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Opening a gamepad twice would raise SDL's count of its users, and the single close in remove
    // would then not release it.
    if (std::ranges::count(opened, id) > 0 || SDL_GameControllerOpen(deviceIndex) == nullptr) return;
    opened.push_back(id);
    if (current == none) use(id, devices);
}

void Gamepads::remove(std::int32_t id, Devices& devices) {
    if (std::erase(opened, id) == 0) return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    if (id == current) use(opened.empty() ? none : opened.back(), devices);
}

void Gamepads::use(std::int32_t id, Devices& devices) {
    if (id == current) return;
    // This must come before current changes, or the old gamepad would go on rumbling.
    drive({});
    current = id;
    sticks = {};
    devices.push(GamepadChangeEvent{id != none});
}

void Gamepads::moveAxis(int axis, float value, Devices& devices) {
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool isLeft = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        devices.push(GamepadButtonEvent{isLeft ? GamepadButton::LeftTrigger : GamepadButton::RightTrigger, value});
        return;
    }
    const bool isLeft = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
    const GamepadStick stick = isLeft ? GamepadStick::Left : GamepadStick::Right;
    // SDL reports x and y in separate events, so the other half of the tilt is remembered here.
    Vec2& tilt = sticks.at(static_cast<std::size_t>(stick));
    if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_RIGHTX) {
        tilt.x = value;
    } else {
        // SDL's y grows downwards and the engine's upwards: a stick pushed fully up arrives as -1
        // and leaves as 1.
        tilt.y = -value;
    }
    devices.push(GamepadStickEvent{stick, tilt});
}

}  // namespace engine
