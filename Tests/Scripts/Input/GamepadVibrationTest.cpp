/*
 * Checks what the gamepad's motors are told to do while named vibration patterns play, loop,
 * replace each other or are cut off. The fixture opens the "controls" scene and presses a gamepad
 * button before each test. Patterns are then started by name through InputController, and the
 * rumble is read back from the game frame by frame.
 */
#include "Scripts/Base/Universe.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/UI/Base/Guards.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using engine::Rumble;

class Vibration : public Play {
protected:
    Vibration() {
        game.open("controls");
        game.press(engine::GamepadButton::West);
    }

    static void addPattern(const std::string& name, std::vector<GamepadVibrationDataSet> steps) {
        GamepadVibration::instance->settings.push_back({name, std::move(steps)});
        GamepadVibration::instance->init();
    }

    bool rumblesWithinASecond() {
        // The present frame is looked at before another is run, and the search stops at the first
        // rumble without running on.
        for (int frame = 0; frame < 60; ++frame, game.run()) {
            if (game.rumble() != Rumble{}) return true;
        }
        return false;
    }
};

TEST_F(Vibration, StepsKeepTheirTimesAndAreScaled) {
    addPattern("knock", {{0.2F, 0.25F, 0.75F, 0.2F}, {0, 0.1F, 0, 0.2F}});
    InputController::gamepadVibration("knock", 2);
    game.wait(0.1F);
    // The samples fall at 0.1, 0.3, 0.5 and 0.7 s, in the middle of each 0.2 s stretch: the wait,
    // the first step, the second step and the silence after. Doubling 0.75 gives 1.5, which is
    // held at 1.
    for (const Rumble expected : {Rumble{}, Rumble{0.5F, 1}, Rumble{0.2F, 0}, Rumble{}}) {
        EXPECT_EQ(game.rumble(), expected);
        game.wait(0.2F);
    }
}

TEST_F(Vibration, EveryPatternOfTheGameIsFeltAndTakesOverFromALoop) {
    for (const char* name : {"musicbox_Noise", "pressmachine_Impact", "fishing_WillHit", "fishing_Hit",
                             "fishing_Complete", "fishing_Barashi"}) {
        // No frame runs between the two calls. If the loop survived the second one, it would still
        // be felt after the wait below.
        InputController::gamepadVibration("musicbox_Noise", 1, true);
        InputController::gamepadVibration(name);
        EXPECT_TRUE(rumblesWithinASecond()) << name;
        game.wait(1);
        EXPECT_FALSE(rumblesWithinASecond()) << name;
    }
}

TEST_F(Vibration, ALoopLastsAsLongAsItsGuardAndOnlyWithTheOptionOn) {
    {
        const LoopingRumble noise;
        // A name that is not found must leave the running loop alone.
        InputController::gamepadVibration("no such pattern");
        game.wait(5);
        EXPECT_TRUE(rumblesWithinASecond());
    }
    EXPECT_FALSE(rumblesWithinASecond());

    Universe::isVibrationEnable = false;
    const LoopingRumble noise;
    EXPECT_FALSE(rumblesWithinASecond());
}

TEST_F(Vibration, ALoopWithoutAWaitDoesNotHangTheGame) {
    // Neither pattern takes any time, so a loop that repeats until it meets a wait would never
    // give the frame back.
    addPattern("instant", {{0, 1, 1, 0}});
    addPattern("empty", {});
    for (const char* name : {"instant", "empty"}) {
        InputController::gamepadVibration(name, 1, true);
        EXPECT_FALSE(rumblesWithinASecond());
    }
}

TEST_F(Vibration, APatternCancelledAfterTheGamepadWasPutDownStopsTheMotors) {
    InputController::gamepadVibration("musicbox_Noise", 1, true);
    game.tap("Crate");
    ASSERT_NE(game.rumble(), Rumble{});
    // The tap has put the gamepad down, so the new pattern is not felt, but it must still silence
    // the loop it replaces.
    InputController::gamepadVibration("fishing_Hit");
    EXPECT_FALSE(rumblesWithinASecond());
}

TEST_F(Vibration, BlankEndsALoopWhileTheGamepadIsUnplugged) {
    InputController::gamepadVibration("musicbox_Noise", 1, true);
    game.plugGamepad(false);
    // The loop has to end here although no gamepad is there to be told, or it would be felt again
    // once plugged in.
    InputController::gamepadVibration("blank", 0);
    game.plugGamepad();
    EXPECT_FALSE(rumblesWithinASecond());
}

}  // namespace
}  // namespace Kelvara::tolvane
