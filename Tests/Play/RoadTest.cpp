/*
 * Drives the cart through the stages of the story and checks what opens the road, what driving
 * uses up and what a save brings back. Steps such as the kettle, the crank or a talk unlock
 * arrows, so the order of the taps is part of what is tested. Tests that start later in the story
 * are given variables and item uses in place of the earlier steps. Rides are followed by their
 * sounds, which mark the moments to look at the moving parts.
 */
#include "Scripts/Camera/CameraController.h"
#include "Scripts/SceneControllers/Effects/SpriteChanger.h"
#include "Scripts/SceneControllers/Player/Player.h"
#include "Scripts/SceneControllers/Player/PlayerAmination.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane {
namespace {

using steps::talkTo;
using testing::HasSubstr;

// Height in the world, so that objects under different parents, such as the platform and the stop
// it must meet, can be compared.
float heightOf(const Game& game, std::string_view path) { return game.find(path)->position().y; }

TEST_P(PlayByEveryHand, ANewGameLeavesTheDepotRunsDryAndIsContinued) {
    game.start();
    steps::startNewGame(game);
    // The way out is closed until the kettle has been seen to, and the pointers lead the player
    // from one step to the next.
    EXPECT_FALSE(game.isShown("navi_arrow_east"));
    EXPECT_TRUE(game.isShown("KettlePointer") && !game.isShown("PostmasterPointer"));
    EXPECT_THAT(talkTo(game, "Postmaster"), HasSubstr("kettle"));
    // Taps the spot the pointer marks, so the pointer must really lie over the thing it stands
    // for.
    game.tapAt(game.positionOf("KettlePointer"));
    steps::watchChapterCard(game);
    EXPECT_EQ(game.play().ego.value, 100);

    EXPECT_TRUE(game.isShown("PostmasterPointer") && !game.isShown("KettlePointer"));
    EXPECT_THAT(talkTo(game, "Postmaster"), HasSubstr("The rain took the address"));
    game.tap("ItemInfo/Close");
    EXPECT_THAT(steps::readOn(game), HasSubstr("clock tower"));
    EXPECT_FALSE(game.isShown("PostmasterPointer"));
    game.tap("Cot");
    // Declining the rest must hand the controls back, or the drive below could not start.
    steps::answer(game, false);
    game.drive("east");
    game.drive("east");
    EXPECT_EQ(game.stage(), "quay");
    EXPECT_TRUE(game.heard("door_close"));

    while (game.stage() != "lock") game.drive("east");
    while (game.stage() == "lock") game.drive(game.stop() == "basin" ? "east" : "west");
    // Shuttling between the stops of the lock uses up the supply, and the loop ends when the stage
    // itself changes.
    EXPECT_EQ(game.stage(), "gameover");
    game.waitUntilShown("GameOver");
    game.tap("ToTitle");
    game.waitForScene("title");

    game.relaunch();
    // The game goes on from the market and not from the lock, with part of the gas and ego given
    // back, so that the player is not stranded again at once.
    steps::launchAndContinue(game, "market");
    EXPECT_NEAR(game.play().gas.value, 5, 0.2);
    EXPECT_NEAR(game.play().ego.value, 50, 1);
    EXPECT_EQ(game.global("Chapter"), 1);
    EXPECT_THAT(talkTo(game, "PostBox"), HasSubstr("up the lift"));
}

TEST_P(PlayByEveryHand, TheLockIsCrossedByRampTurntableAndLift) {
    game.continueIn("lock", 0, {.items = {{"crank", 1}}});
    game.tap("navi_arrow_east");
    game.waitUntil("the ramp rattles", [&] { return game.hears("rattle"); });
    // The ramp has a sound of its own, which replaces that of the cart.
    EXPECT_FALSE(game.hears("cart_loop"));
    EXPECT_GT(CameraController::instance->mathShakePower().power, 0);
    // The crate hangs on the player's object for the ride, and so moves along with the cart.
    EXPECT_EQ(game.find("Crate")->parent(), &Player::instance->object());
    // The stage is the same as before; the wait serves to reach the end of the ride, where the
    // shaking must have stopped.
    game.waitForStage("lock");
    EXPECT_EQ(CameraController::instance->mathShakePower().power, 0);
    EXPECT_TRUE(game.isShown("DeliveredCrate"));
    // The crate is across, but the way on needs the winch, so neither arrow is offered yet.
    EXPECT_FALSE(game.isShown("navi_arrow_up") || game.isShown("navi_arrow_east"));

    EXPECT_THAT(talkTo(game, "LockKeeper"), testing::AllOf(HasSubstr("reserve tank"), HasSubstr("my crank")));
    EXPECT_EQ(game.play().stamp, 150);
    EXPECT_EQ(game.play().gas.max, 13);
    steps::useItemAt(game, "Winch");
    // Taken before the ride, for comparison with the height after it.
    const float weightHeight = heightOf(game, "Counterweight");
    game.tap("navi_arrow_up");
    game.waitUntil("the table turns", [&] { return game.hears("turntable"); });
    game.waitUntil("the lift runs", [&] { return game.hears("lift"); });
    // The lift can be heard by now, so the table must have finished its turn and rest on its last
    // picture.
    EXPECT_EQ(game.get<SpriteChanger>("TurntableDeck")->spriteIndex(), 8);
    game.waitForStage("lock");
    EXPECT_EQ(game.stop(), "top");
    EXPECT_NEAR(heightOf(game, "Platform"), heightOf(game, "top"), 0.001);
    // As the platform goes up, the weight comes down, by 1.4.
    EXPECT_NEAR(weightHeight - heightOf(game, "Counterweight"), 1.4, 0.05);

    game.tap("navi_arrow_down");
    game.wait(1);
    EXPECT_EQ(PlayerAmination::instance->dir, 9) << "The cart keeps its facing on the lift.";
    game.waitForStage("lock");
    EXPECT_NEAR(heightOf(game, "Platform"), heightOf(game, "lift_foot"), 0.001);
    EXPECT_THAT(talkTo(game, "LockKeeper"), HasSubstr("once the tower has had its say"));
}

TEST_F(Play, TheLockRemembersAndItsFogCostsEgo) {
    // These values stand for a crate delivered and a crank used, so the ways must be open without
    // repeating either.
    game.continueIn("lock", 2, {.variables = {{"story|number", 1}, {"lock|crate", 1}}, .itemUses = {"lock_crank"}});
    // About 2.6 below the full 100, which is the price of the fog.
    EXPECT_NEAR(game.play().ego.value, 97.4, 0.1);
    EXPECT_TRUE(game.canPress("navi_arrow_up") && game.canPress("navi_arrow_east"));
    EXPECT_FALSE(game.isShown("ShutGate") || game.isShown("Winch"));
    // Leaving and returning builds the stage again. The crate must then be neither waiting nor
    // lying delivered.
    game.drive("west");
    game.drive("east");
    EXPECT_FALSE(game.isShown("Crate") || game.isShown("DeliveredCrate"));
}

TEST_F(Play, TheDepotGivesRestAndStampsForNothing) {
    game.continueIn("home_desk", 1, {.stamps = 0, .globals = {{"Chapter", 1}}, .ego = 5});
    game.tap("Cot");
    steps::answer(game, true);
    game.waitUntil("the driver is rested", [&] { return game.play().ego.value == 100; });

    talkTo(game, "Tray");
    // The first visit pays 20. An immediate second one pays nothing, and after a minute the tray
    // pays again, which makes 40.
    EXPECT_THAT(talkTo(game, "Tray"), HasSubstr("All sorted"));
    EXPECT_EQ(game.play().stamp, 20);
    game.wait(61);
    talkTo(game, "Tray");
    EXPECT_EQ(game.textOf("Stamps"), "0000040");
}

TEST_F(Play, WhatIsPickedUpOnTheQuayStaysGone) {
    game.continueIn("quay");
    game.drive("east");
    steps::pickUp(game, "quay_stamps");
    EXPECT_THAT(talkTo(game, "quay_tea"), HasSubstr("still warm"));
    EXPECT_THAT(talkTo(game, "Sweeper"), HasSubstr("lamplighter"));

    game.relaunch();
    steps::launchAndContinue(game, "quay");
    EXPECT_EQ(game.countOf("tea"), 2);
    EXPECT_EQ(game.play().stamp, 130);
    // The message window is checked too, since loading must not replay the talk that went with a
    // pickup.
    EXPECT_FALSE(game.isShown("quay_tea") || game.isShown("quay_stamps") || game.isShown("MessageWindow"));
    game.drive("east");
    // The Sweeper's second line, not the first, so how far a talk has come is saved as well.
    EXPECT_THAT(talkTo(game, "Sweeper"), HasSubstr("angler"));
}

TEST_F(Play, DrivingOffInTheMiddleOfATalkGivesTheControlsBack) {
    game.continueIn("quay", 1);
    game.tap("navi_arrow_east");
    // The cart is already leaving when the talk begins. The window belongs to a stage about to go
    // and must not keep the controls covered in the next.
    game.tap("Sweeper");
    game.waitUntilShown("MessageWindow");
    game.waitForStage("market");
    EXPECT_FALSE(game.isShown("MessageWindow"));
    EXPECT_TRUE(game.canPress("RightPanel/Menu") && game.canPress("navi_arrow_east"));
}

TEST_P(PlayByEveryHand, TheTopOfTheQuaysRampLeadsIntoTheLoft) {
    game.continueIn("quay");
    game.drive("up");
    EXPECT_EQ(game.stage(), "loft");
}

}  // namespace

}  // namespace Kelvara::tolvane
