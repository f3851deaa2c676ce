/*
 * Checks how the charger locks and frees the controls, whether the charge runs to its end or the
 * stage is left midway, and how a turning wheel treats taps.
 */
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

TEST_F(Play, AFullChargeHoldsTheControlsAndLeavesALaterChapterAlone) {
    game.continueIn("charger", 0, {.globals = {{"Chapter", 3}}, .gas = 1});
    EXPECT_FALSE(game.canPress("Menu"));
    game.waitUntilShown("Wheel");
    game.wait(1);
    EXPECT_EQ(game.play().gas.value, 10);
    EXPECT_EQ(game.global("Chapter"), 3);
    EXPECT_TRUE(game.canPress("Menu"));
}

TEST_F(Play, LeavingMidChargeGivesTheControlsBack) {
    game.continueIn("charger", 0, {.gas = 1});
    GameSystem::moveStage("dye_steam", 0);
    game.waitForStage("dye_steam");
    game.wait(6);
    EXPECT_TRUE(game.canPress("Menu"));
    EXPECT_LT(game.play().gas.value, 10);
    EXPECT_EQ(game.global("Chapter"), 0);
}

TEST_F(Play, AToggleThatAddsItsAngleRefusesTapsWhileItTurns) {
    game.continueIn("charger");
    game.tap("Wheel");
    // This tap falls while the wheel still turns and is dropped. An accepted tap adds 90, so the
    // angle is 180 after the wait; had both counted, it would be 270 here already.
    game.tap("Wheel");
    game.wait(1);
    EXPECT_FLOAT_EQ(game.find("Wheel")->localAngles.z, 180);
    game.tap("Wheel");
    game.wait(1);
    EXPECT_FLOAT_EQ(game.find("Wheel")->localAngles.z, 270);
}

}  // namespace
}  // namespace Kelvara::tolvane
