#pragma once

#include <array>

#include "Engine/Core/Event.h"
#include "Engine/Core/Service.h"
#include "Engine/Input/DeviceState.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/MoveDirection.h"

namespace engine {

/// A mouse that exists only in software, for players with a gamepad. `VirtualCursor` drives it.
struct VirtualMouse {
    Vec2 position;  ///< In the units of the cursor's canvas, from its lower left corner.
    ButtonState button;
    InputAction press;        ///< What presses `button`. Its keys press the mouse instead while that points.
    bool isSetAside = false;  ///< From a step of the navigate actions until it moves: a press then means submit.
};

/// The one pointer of the interface. It follows the mouse, the first finger or the virtual mouse, whichever was used
/// last, and stays with that device for as long as it is pressed.
struct Pointer {
    Device device = Device::Mouse;
    Vec2 position;  ///< Screen pixels from the lower left corner.
    Vec2 scroll;    ///< Wheel notches in this frame.
    ButtonState button;
    bool isPresent = false;  ///< False before any device is used, and from the frame after a finger has lifted.
};

/// The actions that the interface runs on. They start out bound to the usual controls.
struct InterfaceActions {
    InputAction point;
    InputAction click;
    InputAction scroll;
    InputAction submit;
    std::array<InputAction, 4> navigate;  ///< By `MoveDirection`.
};

/// What the player is doing in this frame. It is brought up to date first thing in every frame.
class Input final : public Service, public DeviceState {
public:
    Input();

    [[nodiscard]] const Pointer& pointer() const { return currentPointer; }
    /// The mouse's left button. The keys that press the virtual mouse press this instead while the mouse points, that
    /// is while it is the pointer and has been used since the last step of the navigate actions; a press of those keys
    /// keeps to the device that it began on.
    [[nodiscard]] const ButtonState& mousePress() const { return mouseButton; }
    /// Whether submit went down in this frame. A button that also clicks the pointer only clicks.
    [[nodiscard]] bool wasSubmitted() const { return submit.wentDown() && !currentPointer.button.wentDown(); }
    /// The direction that is held.
    [[nodiscard]] MoveDirection navigation() const;
    [[nodiscard]] Vec2 read(const Control& control) const;

    /// Ignores a press of the pointer that begins in the next `seconds`, from that press to its release: for the second
    /// half of a double tap whose first half has already done what the player meant.
    void refusePressesFor(float seconds);
    /// Whether a press that began now would be ignored.
    [[nodiscard]] bool arePressesRefused() const;
    /// Whether the pointer's press is being ignored; so it still is in the frame in which it is let go.
    [[nodiscard]] bool isPressRefused() const { return isRefusingPress || wasRefusingPress; }

    /// Moves the virtual mouse and makes it the pointer, at once.
    void moveVirtualMouse(Vec2 position);

    /// Sets the gamepad's motors, each held to 0..1, until they are set again.
    void setMotorSpeeds(float low, float high);
    void stopMotors() { setMotorSpeeds(0, 0); }

    /// Turns keys into `keystrokes` until `endTextInput`. An input method opens beside `screenArea`.
    void beginTextInput(const Rect& screenArea);
    void endTextInput();

    InterfaceActions actions;
    VirtualMouse virtualMouse;
    Event<Device> onPointerDeviceChanged;

private:
    void onPhase(Phase phase) override;
    void choosePointerDevice();
    void pointWith(Device device);

    void pressPointer();

    Pointer currentPointer;
    ButtonState mouseButton;
    bool isMouseAhead = false;    ///< The mouse has been used since the last step of the navigate actions.
    ButtonState pressKeys;        ///< The keys that press the virtual mouse.
    bool areKeysOnMouse = false;  ///< They press the mouse: decided as they go down, kept until they are up again.
    ButtonState submit;
    double refusePressesUntil = 0;
    bool isRefusingPress = false;
    bool wasRefusingPress = false;
};

inline Input& input() { return service<Input>(); }

}  // namespace engine
