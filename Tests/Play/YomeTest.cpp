/*
 * Feeds and talks to the Yome through the screen and checks feedScore, Closeness and YomeTank, the
 * three values that a meal can move. The tests follow the rise of a level, her move from the loft
 * to the depot, a find in the loft and a meal at the top level. Each begins from its own items and
 * globals.
 */
#include "Engine/UI/Box.h"
#include "Scripts/Base/GateKeeper.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane {
namespace {

TEST_P(PlayByEveryHand, FeedingTheYomeRaisesOneLevelAtATime) {
    game.continueIn("loft", 0, {.items = {{"frog_small", 2}, {"frog_gold", 1}}, .globals = {{"YomeTank", 0}}});
    steps::feedYome(game, "frog_small");  // Worth 3, and 5 for its tier.
    game.wait(0.6F);
    EXPECT_EQ(game.countOf("frog_small"), 1);
    EXPECT_EQ(std::tuple(game.global("feedScore"), game.global("Closeness"), game.global("YomeTank")),
              std::tuple(8, 0, 8));
    // Eight of the ten points to the first level fill 0.8 of the bar's 228, which is 182.4.
    EXPECT_NEAR(game.get<engine::Box>("Closeness/Bar")->size().y, 0.8 * 228, 0.01);
    EXPECT_FALSE(game.heard("level_up"));

    steps::feedYome(game, "frog_gold");  // Worth 30, which would pass two thresholds.
    game.wait(0.6F);
    // 8 and 30 would make 38, but the score stops at the threshold of 10: one meal gives one level
    // at most, and the surplus is lost.
    EXPECT_EQ(std::tuple(game.global("feedScore"), game.global("Closeness"), game.global("YomeTank")),
              std::tuple(10, 1, 10));
    EXPECT_EQ(game.textOf("Closeness/Level"), "1");
    EXPECT_EQ(game.play().getAchievement("closeness").isCompleteToasted, 1);
    EXPECT_TRUE(game.heard("level_up"));
}

TEST_F(Play, TheYomeMovesToTheDepotAndHerTastesChange) {
    game.continueIn("loft", 0,
                    {.items = {{"crab_big", 2}}, .variables = {{"yome|tea", 1}}, .globals = {{"feedScore", 45}}});
    // Only feedScore was set, so the level of 3 is worked out from its 45 points.
    EXPECT_EQ(game.global("Closeness"), 3);
    game.tap("Yome");
    steps::answer(game, true);
    steps::readOn(game);
    game.waitUntilShown("Note");
    EXPECT_FALSE(game.isShown("Yome") || game.isShown("Closeness"));
    EXPECT_EQ(GateKeeper::loadCurrentPlay().loadScriptVal("home|yome", 0), 1);

    game.drive("west");
    game.drive("west");
    // The second talk must add nothing: 45 and 5 make 50, not 55.
    for (int talk = 0; talk < 2; ++talk) {
        game.tap("Yome");
        steps::readOn(game);
    }
    EXPECT_EQ(game.global("feedScore"), 50) << "she thanks once for the tea";
    steps::feedYome(game, "crab_big");
    EXPECT_EQ(game.global("lastFeedTier"), 1);

    EXPECT_TRUE(game.isShown("Closeness"));
    game.drive("east");
    EXPECT_FALSE(game.isShown("Closeness"));
}

TEST_F(Play, TheLoftHoldsAMusicBoxCylinder) {
    game.continueIn("loft");
    steps::pickUp(game, "loft_cylinder");
    EXPECT_EQ(game.countOf("cylinder_rain"), 1);
}

TEST_F(Play, AtTheTopLevelAMealOnlyFillsHerTank) {
    game.continueIn("loft", 0,
                    {.items = {{"frog_small", 1}}, .globals = {{"feedScore", 70}, {"Closeness", 4}, {"YomeTank", 1}}});
    steps::feedYome(game, "frog_small");
    // The meal is worth 8, as in the first test: the tank goes from 1 to 9 while the score stays
    // at 70.
    EXPECT_EQ(std::tuple(game.global("feedScore"), game.global("Closeness"), game.global("YomeTank")),
              std::tuple(70, 4, 9));
}

}  // namespace
}  // namespace Kelvara::tolvane
