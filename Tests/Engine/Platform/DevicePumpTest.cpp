/*
 * Drives SDL with virtual gamepads and hand-made events, and checks what the input service and the
 * window news make of them. frame() first pumps SDL's queue into the devices and then runs one
 * engine frame, so whatever was posted before it shows in the checks after it. The pads and the
 * window are known to SDL itself, so its own device and window handling takes part.
 */
#include "Engine/Platform/DevicePump.h"

#include <SDL2/SDL.h>

#include "Engine/Input/Input.h"
#include "Engine/Platform/Window.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

/// A gamepad that the library believes to be real.
class Pad {
public:
    Pad() {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // SDL hands this pointer back to Rumble, so a Pad must stay where it was built. The tests
        // construct it in place inside an optional.
        description.userdata = this;
        description.Rumble = [](void* pad, Uint16 low, Uint16 high) {
            static_cast<Pad*>(pad)->motors = {low, high};
            return 0;
        };
        joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
        // A trigger at rest is at the bottom of its axis. Left at 0, the middle, it would read as
        // half pressed.
        move(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    }
    ~Pad() {
        // Detaching takes a device index, which shifts as pads come and go, so the pad is looked
        // up by its lasting instance ID. The ID is read from the open joystick, which is therefore
        // closed last.
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(joystick)) {
                SDL_JoystickDetachVirtual(index);
            }
        }
        SDL_JoystickClose(joystick);
    }

    void hold(int button) { SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED); }
    void move(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick, axis, value); }

    std::pair<int, int> motors;

private:
    SDL_Joystick* joystick;
};

class DevicePumpTest : public EngineTest {
protected:
    DevicePumpTest() {
        // Without this hint SDL drops joystick input while no window of the program has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        service<Input>();
    }

    WindowNews frame() {
        const WindowNews news = pump.pump(service<Devices>());
        run();
        return news;
    }

    static void post(SDL_Event event) { SDL_PushEvent(&event); }
    static void postKey(SDL_Scancode place, SDL_Keycode symbol, Uint16 modifiers = 0) {
        post({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {place, symbol, modifiers}}});
    }

    Window window{"", Window::Kind::Offscreen};
    DevicePump pump;
};

TEST_F(DevicePumpTest, FollowsTheGamepadInThePlayersHands) {
    std::optional<Pad> first(std::in_place);
    frame();
    first->hold(SDL_CONTROLLER_BUTTON_B);
    first->move(SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    first->move(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
    input().setMotorSpeeds(1, 0);
    frame();
    EXPECT_TRUE(input().button(GamepadButton::East).wentDown());
    // SDL's vertical axis grows downwards and the engine's upwards, so the lowest raw value is a
    // stick pushed fully up.
    EXPECT_EQ(input().stick(GamepadStick::Right), Vec2(0, 1));
    EXPECT_EQ(input().button(GamepadButton::LeftTrigger).value, 1);
    EXPECT_EQ(first->motors, std::pair(0xFFFF, 0));

    std::optional<Pad> second(std::in_place);
    frame();
    // Plugging in a second pad does not take the game away from the first, whose button is still
    // held.
    EXPECT_TRUE(input().button(GamepadButton::East).isDown());
    second->hold(SDL_CONTROLLER_BUTTON_A);
    frame();
    frame();
    // A press on the second pad makes it the current one. The first pad's held button no longer
    // counts, and the rumble moves across with the player.
    EXPECT_FALSE(input().button(GamepadButton::East).isDown());
    EXPECT_TRUE(input().button(GamepadButton::South).isDown());
    EXPECT_EQ(first->motors, std::pair(0, 0));
    EXPECT_EQ(second->motors, std::pair(0xFFFF, 0));

    second.reset();
    // With the pad in use unplugged, the remaining one takes over and the lost pad's button does
    // not stay down.
    frame();
    EXPECT_TRUE(input().hasGamepad());
    EXPECT_FALSE(input().button(GamepadButton::South).isDown());
    first.reset();
    frame();
    EXPECT_FALSE(input().hasGamepad());
}

TEST_F(DevicePumpTest, KeysAreButtonsOrTypingButNeverBoth) {
    postKey(SDL_SCANCODE_LEFT, SDLK_LEFT);
    frame();
    EXPECT_TRUE(input().button(Key::Left).wentDown());
    EXPECT_TRUE(input().keystrokes().empty());

    // From here on, keys are typing: they reach keystrokes() and no longer act as buttons.
    input().beginTextInput({});
    frame();
    // While the input method has an unfinished composition, Enter confirms it and must not reach
    // the game in either form.
    post({.edit = {.type = SDL_TEXTEDITING, .text = "きっ"}});
    postKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
    frame();
    EXPECT_EQ(input().composition(), "きっ");
    EXPECT_TRUE(input().keystrokes().empty()) << "That Enter was the input method's.";
    EXPECT_FALSE(input().button(Key::Enter).isDown());

    // Committed text ends the composition. Text and the paste command then arrive in the order
    // they were posted.
    post({.text = {.type = SDL_TEXTINPUT, .text = "切手"}});
    postKey(SDL_SCANCODE_V, SDLK_v, KMOD_LCTRL);
    frame();
    EXPECT_EQ(input().composition(), "");
    ASSERT_EQ(input().keystrokes().size(), 2U);
    EXPECT_EQ(input().keystrokes()[0].text, "切手");
    EXPECT_EQ(input().keystrokes()[1].command, EditCommand::Paste);
}

TEST_F(DevicePumpTest, FollowsEachFingerInPixelsFromTheLowerLeft) {
    // SDL chose the window's ID, so the first one that names a window is taken.
    Uint32 windowID = 1;
    while (!SDL_GetWindowFromID(windowID)) ++windowID;
    const auto postFinger = [&](Uint32 type, SDL_FingerID finger, float x, float y) {
        post({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y, .windowID = windowID}});
    };
    postFinger(SDL_FINGERDOWN, 7, 0.25F, 0.25F);
    postFinger(SDL_FINGERDOWN, 8, 0.5F, 1);
    frame();
    ASSERT_EQ(input().touches().size(), 2U);
    // SDL gives fractions from the top left. In a window of 1280 by 720, x is 0.25 * 1280 = 320
    // and y is (1 - 0.25) * 720 = 540.
    EXPECT_EQ(input().touches()[0].position, Vec2(320, 540));

    postFinger(SDL_FINGERUP, 7, 0.25F, 0.25F);
    postFinger(SDL_FINGERMOTION, 8, 0.75F, 0.5F);
    frame();
    // A lifted finger is still listed in the frame in which it ends, so the second finger keeps
    // index 1.
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input().touches()[1].deltaPosition, Vec2(320, 360));
}

TEST_F(DevicePumpTest, TellsWhatBecomesOfTheWindow) {
    post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(frame().isMinimised);
    // No new event was posted: being minimised is a state that lasts until the window is restored.
    EXPECT_TRUE(frame().isMinimised);
    post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(frame().isMinimised);
    post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_CLOSE}});
    EXPECT_TRUE(frame().isCloseAsked);
    post({.type = SDL_QUIT});
    const WindowNews signalled = frame();
    EXPECT_TRUE(signalled.isQuitAsked && !signalled.isCloseAsked);
}

}  // namespace
}  // namespace engine
