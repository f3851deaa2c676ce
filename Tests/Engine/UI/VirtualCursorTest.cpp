/*
 * Checks which of two buttons is pressed when a virtual cursor, a gamepad, the keyboard and the
 * mouse all can choose one. The constructor lays out the scene and lets each button note its name
 * when clicked; the tests then push device events and compare the order of the names. Whatever
 * chose last should win, even while another pointer still rests elsewhere.
 */
#include "Engine/Input/Input.h"
#include "Engine/Platform/Devices.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

/// A button in the middle of the canvas and one below it, which note their clicks, and a virtual cursor.
class VirtualCursorTest : public EngineTest {
protected:
    VirtualCursorTest() {
        open(R"([{"Canvas": {}, "children": [{"name": "UICamera", "Camera": {"halfHeight": 512}},
            {"name": "Middle", "Box": {"size": 100}, "Image": {}, "Button": {}},
            {"name": "Below", "Box": {"size": 100, "at": [0, -300]}, "Image": {}, "Button": {}},
            {"Box": "bottom-left", "VirtualCursor": {}}]}])");
        for (const Ref<Object>& each : {find("Middle"), find("Below")}) {
            // The reference is captured by copy, because the list it comes from ends with the
            // loop.
            each->get<Button>()->onClick.listen(each.get(), [this, each] { clicks.push_back(each->name); });
        }
    }

    /// Down and up again, and a few frames.
    void press(Control control) {
        // Down and up are both queued before a frame runs, so a tap shorter than a frame must
        // count too.
        for (const bool isDown : {true, false}) {
            if (const auto* key = std::get_if<Key>(&control))
                service<Devices>().push(KeyEvent{*key, isDown});
            else
                service<Devices>().push(GamepadButtonEvent{std::get<GamepadButton>(control), isDown ? 1.0F : 0.0F});
        }
        run(3);
    }

    std::vector<std::string> clicks;
};

TEST_F(VirtualCursorTest, EastPressesWhatWasChosenLastByStickOrByDpad) {
    // The cursor is over Middle from the start, so East presses that without any earlier choice.
    press(GamepadButton::East);
    press(GamepadButton::DpadDown);
    press(GamepadButton::East);
    // A slight push is enough to give the choice back to the cursor, which is still over Middle
    // although the Dpad had gone to Below.
    service<Devices>().push(GamepadStickEvent{GamepadStick::Left, {0.2F, 0}});
    run();
    press(GamepadButton::East);
    EXPECT_THAT(clicks, testing::ElementsAre("Middle", "Below", "Middle"));
}

TEST_F(VirtualCursorTest, EnterAndSpacePressWhatTheMouseLightsUntilAnArrowStepsAway) {
    const auto lit = [] {
        const EventSystem& events = service<EventSystem>();
        return events.isHighlighted(*find("Middle")) ? "Middle" : events.isHighlighted(*find("Below")) ? "Below" : "";
    };
    // Below is 300 units under the middle of the screen, (960, 540).
    const Vec2 onBelow(960, 240);

    std::vector<std::string> lights;
    service<Devices>().push(MouseMoveEvent{onBelow});
    run();
    lights.emplace_back(lit());
    press(Key::Enter);
    // The mouse still rests on Below, but the arrow takes the light to Middle.
    press(Key::Up);
    lights.emplace_back(lit());
    press(Key::Space);
    // Ten units stay within the same button; it is the movement itself that returns the light to
    // the mouse.
    service<Devices>().push(MouseMoveEvent{onBelow + Vec2(10, 0)});
    run();
    lights.emplace_back(lit());
    press(Key::Space);
    EXPECT_THAT(lights, testing::ElementsAre("Below", "Middle", "Below"));
    EXPECT_EQ(clicks, lights) << "what is pressed is what was lit";
}

}  // namespace
}  // namespace engine
