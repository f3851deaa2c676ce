/*
 * Drives the "controls" scene by D-pad, keys, stick and mouse, and checks where the virtual cursor
 * goes and which events are raised. The D-pad moves the cursor from button to button in a menu, or
 * between the arrows of the stage when nothing holds the navigation. The stick moves the cursor
 * freely until a real mouse takes over. Most tests read the outcome from the name of the object
 * under the cursor, and count events with listeners tied to the fixture's lifetime.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Scripts/Input/InputBindings.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/TapReciever.h"
#include "Scripts/Input/VirtualMouseManager.h"
#include "Scripts/UI/Base/Guards.h"
#include "Scripts/UI/Overlays/NaviButtonForUINavigation.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Sight.h"

namespace Kelvara::tolvane {
namespace {

using namespace engine;
using enum GamepadButton;

class Controls : public Play {
protected:
    Controls() { game.open("controls"); }

    void showMenu() { game.get<CanvasGroup>("Menu")->setShown(true); }

    static std::string underCursor() {
        // The cursor keeps its position in its own units, so it is multiplied by the scale before
        // the look-up on the screen.
        const VirtualMouseManager& cursor = *VirtualMouseManager::instance;
        const Ref<Object> under = sight::objectUnder(cursor.getPosition() * cursor.CurrentScale());
        return under ? under->name : "";
    }

    /// Counts from now on how often the event is raised.
    const int& count(auto& event) {
        int& raises = counters.emplace_back();
        event.listen(&lifetime, [&raises] { ++raises; });
        return raises;
    }

    // A deque keeps references to its elements valid as it grows. The listeners and the callers
    // hold such references, which a growing vector would break.
    std::deque<int> counters;
    // Declared after the counters and so destroyed before them, as the listeners write into the
    // counters.
    Lifetime lifetime;
};

TEST_F(Controls, TheDpadWalksTheButtonsAndEastPressesOnce) {
    game.resize(1280, 720);
    showMenu();
    const int& clicks = count(game.get<Button>("Row1")->onClick);

    game.press(DpadDown);
    EXPECT_EQ(underCursor(), "Row0") << "A cursor that has never moved starts at the first button.";
    // The walk does not wrap round from the first button to the last.
    game.press(DpadUp);
    EXPECT_EQ(underCursor(), "Row0");
    game.press(DpadDown);
    EXPECT_EQ(service<EventSystem>().selected(), game.find("Row1"));
    game.press(East);
    game.press(Key::Enter);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(InputController::checkBlockClickOrSubmit());

    // All three stay held: the D-pad goes down to Row2, W goes up to Row1, and the arrow key goes
    // down to Row2 again.
    game.hold(DpadDown);
    game.hold(Key::W);
    EXPECT_EQ(underCursor(), "Row1") << "The keys win over the D-pad.";
    game.hold(Key::Down);
    EXPECT_EQ(underCursor(), "Row2") << "The arrows win over the letters.";
}

TEST_F(Controls, AHeldDirectionRepeatsAfterAPause) {
    showMenu();
    game.press(DpadDown);
    const auto framesToNextStep = [this] {
        const std::int64_t start = Time::frameCount();
        // The starting name is captured when the wait begins, so the wait ends at the first change
        // of button, whichever way it goes.
        game.waitUntil("the cursor steps", [from = underCursor()] { return underCursor() != from; }, 1);
        return Time::frameCount() - start;
    };

    game.hold(DpadDown);
    EXPECT_EQ(underCursor(), "Row1");
    EXPECT_NEAR(framesToNextStep(), 27, 1);  // 0.3 s, then 0.125 s, then a frame.
    // At 60 frames a second 0.125 s is 7.5 frames, so 8, and one more for the step. The first
    // pause was 0.425 s, so 26 and one.
    EXPECT_EQ(framesToNextStep(), 9);
    EXPECT_EQ(framesToNextStep(), 9);

    // Letting go resets the repeat: the next step takes the long pause again and not 9 frames.
    game.hold(DpadDown, 0);
    game.hold(DpadDown);
    EXPECT_NEAR(framesToNextStep(), 27, 1);
}

TEST_F(Controls, TypingDoesNotSteer) {
    showMenu();
    game.tap("Field");
    // A is a steering key like W, but while the field has the focus it may only write.
    game.hold(Key::A);
    game.type("a");
    game.hold(Key::A, false);
    game.type("b");
    EXPECT_EQ(game.textOf("Field"), "ab");
    EXPECT_EQ(underCursor(), "");
}

TEST_F(Controls, TheDpadFindsTheArrowsOfTheStageUnlessAWindowHoldsIt) {
    NaviButtonForUINavigation& overlay = *NaviButtonForUINavigation::instance;
    // The crate can be tapped but is not an arrow, so it is turned away and gets no key.
    EXPECT_EQ(overlay.addNavi(*game.get<TapReciever>("Crate")), overlay.noKey);
    const auto east = game.get<TapReciever>("navi_arrow_east");
    const int& taps = count(east->m_onPointerUpAsMe);
    overlay.addNavi(*game.get<TapReciever>("navi_arrow_west"));
    int key = overlay.addNavi(*east);
    {
        const NavigationHold bag(NavigationLevel::bag);
        // This hold ends within its own statement. Its end must not release the bag's hold, which
        // is still in force.
        std::ignore = NavigationHold(NavigationLevel::menu);
        game.press(DpadRight);
        EXPECT_EQ(underCursor(), "");
    }
    game.press(DpadRight);
    EXPECT_EQ(underCursor(), "navi_arrow_west");
    game.press(DpadLeft);
    EXPECT_EQ(underCursor(), "navi_arrow_west") << "The side panels are not for the D-pad.";
    game.press(DpadRight);
    game.press(East);
    EXPECT_EQ(taps, 1);

    // The key is passed by reference and reset, so the caller is not left with one that has been
    // used up.
    overlay.removeNavi(key);
    EXPECT_EQ(key, overlay.noKey);
    game.run();
    game.press(DpadRight);
    EXPECT_EQ(underCursor(), "navi_arrow_west");
}

TEST_F(Controls, TheCursorAppearsInTheMiddleAndStaysOnTheScreen) {
    game.resize(3840, 2160);
    const auto picture = game.get<Graphic>("Cursor");
    EXPECT_EQ(picture->alpha(), 0);

    game.tilt(GamepadStick::Left, {0.1F, 0});
    EXPECT_TRUE(VirtualMouseManager::instance->isNotUse()) << "A drifting stick is not a movement.";
    game.tilt(GamepadStick::Left, {1, 1});
    // The first real tilt puts the cursor at half of 3840 by 2160 and shows it; only then does it
    // travel.
    EXPECT_LT(glm::distance(input().pointer().position, Vec2(1920, 1080)), 0.1F);
    EXPECT_EQ(picture->alpha(), 1);
    game.wait(2);
    EXPECT_EQ(input().pointer().position, Vec2(3840, 2160));

    game.tilt(GamepadStick::Left, {});
    game.send(MouseMoveEvent{{100, 200}});
    EXPECT_EQ(input().pointer().position, Vec2(100, 200));
    EXPECT_EQ(picture->alpha(), 0);
}

TEST_F(Controls, ListenersRunOnReleaseAndWhenTheGamepadIsPulledOut) {
    int releases = 0;
    InputController::addListenerGamePadButtonNo(&lifetime, [&] { ++releases; });
    game.hold(South);
    EXPECT_TRUE(InputController::getGamePadNo());
    EXPECT_EQ(releases, 0);
    game.hold(South, 0);
    EXPECT_EQ(releases, 1);

    game.hold(South);
    // Pulling the plug while the button is down counts as one release, and the frames that follow
    // add no more.
    game.plugGamepad(false);
    game.run(5);
    EXPECT_EQ(releases, 2);
    EXPECT_FALSE(InputHelper::checkUseGamePad());

    InputController::removeListenerGamePadButtonNo(&lifetime);
    game.press(South);
    EXPECT_EQ(releases, 2);
}

TEST_F(Controls, BindingsNameTheirProcessors) {
    InputAction action;
    action.bind({PointerControl::MousePosition});
    game.send(MouseMoveEvent{{3000, 20}});
    // The processors run from left to right. (3000, 20) doubled is (6000, 40), which the clamp
    // brings to (1920, 50.5). Clamping first would end at (3840, 101).
    action.setProcessors("VirtualMouseScaler(scale=2);VirtualMouseScreenClampProcessor(minY=50.5)");
    EXPECT_EQ(action.read(input()), Vec2(1920, 50.5F));

    EXPECT_THROW(action.setProcessors("Unheard"), std::invalid_argument);
    EXPECT_THROW(action.setProcessors("VirtualMouseScaler(scale=big)"), std::invalid_argument);
    EXPECT_THROW(action.bind({Key::A}, "Unheard"), std::invalid_argument);
}

}  // namespace
}  // namespace Kelvara::tolvane
