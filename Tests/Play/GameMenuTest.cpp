/*
 * Plays through what opens and closes the game menu: clicks, a gamepad button, the panels it leads
 * to, a stage load and a game over. The tests go in by continuing a play in home_desk, act through
 * taps and presses, and check both what is shown and the state behind it. The last ones cover how
 * a play ends when a gauge runs empty, and the caption that names a stage.
 */
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

TEST_F(Play, TheMenuClosesWithAClickExceptByItsCross) {
    game.continueIn("home_desk");
    const auto closesWithClick = [&](auto close) {
        game.tap("RightPanel/Menu");
        EXPECT_TRUE(game.isShown("GameMenu"));
        // Taking the sounds once the menu is up keeps the opening tap out of the answer, which is
        // about the closing alone.
        game.takeSounds();
        close();
        EXPECT_FALSE(game.isShown("GameMenu"));
        return game.heard("071_click");
    };
    EXPECT_TRUE(closesWithClick([&] { game.tap("GameMenu/Resume"); }));
    EXPECT_FALSE(closesWithClick([&] { game.tap("GameMenu/Close"); }));
    EXPECT_TRUE(closesWithClick([&] { game.press(engine::GamepadButton::South); }));
}

TEST_F(Play, TheMenuGivesWayToEachOfItsThreePanels) {
    using enum UIPanelNames;
    game.continueIn("home_desk");
    for (const auto& [row, panel] :
         {std::pair("ToAchievements", Achieve), {"ToLog", MessageMemory}, {"ToOptions", Option}}) {
        game.tap("RightPanel/Menu");
        game.tap(row);
        EXPECT_TRUE(GameSystem::checkUIPanelOpened(panel) && !game.isShown("GameMenu")) << row;
        game.press(engine::GamepadButton::South);
        EXPECT_FALSE(GameSystem::checkUIPanelOpened(panel)) << row;
    }
}

TEST_F(Play, TheMenuSavesOnLeavingButWillNotLeaveDuringAStageSwap) {
    game.continueIn("home_desk", 0, {.stamps = 42});
    game.tap("RightPanel/Menu");
    // The flag is set by hand, so no stage is really loading. The wait after the tap gives a leave
    // that started anyway the time to show.
    GameSystem::instance->isStageLoading = true;
    game.tap("SaveAndQuit");
    game.wait(1);
    ASSERT_TRUE(game.isShown("GameMenu"));

    GameSystem::instance->isStageLoading = false;
    game.tap("SaveAndQuit");
    game.waitForScene("title");
    EXPECT_EQ(GateKeeper::loadCurrentPlay().stamp, 42);
}

TEST_P(PlayByEveryHand, RunningDryEndsThePlayWhichThenContinuesRefilled) {
    // With 0.05 of gas the drive east empties the tank. Continuing from the title then gives the
    // same stage with gas near 5 and ego near 50.
    game.continueIn("home_desk", 0, {.variables = {{"home_desk|charged", 1}}, .gas = 0.05F});
    game.tap("navi_arrow_east");
    game.waitForText("The tank coughed");
    game.tap("GameOver/ToTitle");
    game.tap("TitleMenu/Continue");
    game.waitForStage("home_desk");
    EXPECT_NEAR(game.play().gas.value, 5, 0.1);
    EXPECT_NEAR(game.play().ego.value, 50, 0.5);
}

TEST_F(Play, AGameOverClosesTheMenuAndBlamesEgoBeforeGas) {
    game.continueIn("home_desk");
    game.tap("RightPanel/Menu");
    // Both gauges are emptied at once, so the text that appears tells which of them is looked at
    // first.
    game.play().ego.value = game.play().gas.value = 0;
    game.waitForText("ran out of yourself");
    EXPECT_FALSE(game.isShown("GameMenu"));
}

TEST_F(Play, AStageIsNamedOnlyWhenItsNameIsNew) {
    game.continueIn("home_desk");
    EXPECT_EQ(game.textOf("StageName"), "The Depot");
    game.waitUntil("the caption has gone", [&] { return !game.isShown("StageName"); });

    // The play is already in this stage, so it loads again under the same name. The first caption
    // has to be gone by now, or it would be taken for a new one.
    GameSystem::moveStage("home_desk", 0);
    game.waitForStage("home_desk");
    EXPECT_FALSE(game.isShown("StageName"));
}

}  // namespace
}  // namespace Kelvara::tolvane
