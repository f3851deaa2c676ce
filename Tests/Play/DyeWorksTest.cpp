/*
 * Plays the dye works from the yard through the steam room and the presses to the colour machine.
 * Much of the state sits in script variables that begin with "dye|", where a press at 0 is stopped
 * and a bridge at 1 is up. Some cases set these directly and others throw the levers, which must
 * happen before the cart drives past the presses. The relaunches check that levers, bridge and
 * finished mixture survive in the stored play.
 */
#include "Engine/Script/Variables.h"
#include "Scripts/SceneControllers/Special/SceneController_lab_machine_zoom.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Works.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;
using testing::HasSubstr;

// One of each, so a count tells at once what was spent. Soot is the odd one out: the right mixture
// takes the other three.
const Progress::Counts ingredients{{"soot", 1}, {"indigo", 1}, {"alum", 1}, {"rainwater", 1}};

void relaunchInTheYard(Game& game) {
    game.relaunch();
    launchAndContinue(game, "dye_yard");
}

// Both presses must be stopped first, since the way leads between them and a running one ends the
// trip. The callers see to that by throwing the levers or by starting with both variables at 0.
void driveToTheColourRoom(Game& game) {
    for (const char* arrow : {"up", "east", "east", "east"}) game.drive(arrow);
    ASSERT_EQ(game.stage(), "dye_lab");
}

TEST_P(PlayByEveryHand, TheDyeWorksGivesUpTheStreet) {
    game.continueIn("dye_yard", 0, {.items = {{"alum", 1}, {"rainwater", 1}}, .globals = {{"Chapter", 3}}});
    receiveFrom(game, "Dyer");
    // The play starts with two of the three ingredients, and this is the third.
    pickUp(game, "yard_indigo");
    game.drive("east");
    throwSteamLevers(game);
    game.drive("west");
    driveToTheColourRoom(game);
    reviveTheInk(game);

    EXPECT_EQ(game.global("Chapter"), 4);
    for (const char* held : {"recipe", "scrap_street"}) EXPECT_EQ(game.countOf(held), 1) << held;
    for (const char* spent : {"indigo", "alum", "rainwater", "developer"}) EXPECT_EQ(game.countOf(spent), 0) << spent;
    EXPECT_TRUE(game.canPress("navi_arrow_west"));
}

TEST_F(Play, TheDyerAlwaysNamesTheNextStep) {
    struct Case {
        int chapter, press2, bridge;
        const char* advice;
    };
    game.continueIn("dye_yard", 0, {.variables = {{"dye_yard|met", 1}, {"dye|press1", 0}}});
    // Press1 stays at 0 throughout, so in the first case press2 is the one still running, and that
    // advice comes before all others. With the same chapter and press2 at 0, the Dyer moves on to
    // the ingredients.
    for (const Case& c :
         {Case{3, 1, 1, "still hear a press"}, Case{3, 0, 0, "indigo, alum and rainwater"},
          Case{4, 0, 0, "bridge lever on"}, Case{5, 0, 1, "just over the bridge"}, Case{11, 0, 1, "Delivered"}}) {
        // The state changes under the Dyer without a new visit, so the advice must be worked out
        // at each tap and not on entering the stage.
        engine::globals().set("Chapter", c.chapter);
        game.play().saveScriptVal("dye|press2", c.press2);
        game.play().saveScriptVal("dye|bridge", c.bridge);
        game.tap("Dyer");
        EXPECT_THAT(readOn(game), HasSubstr(c.advice));
    }
}

TEST_F(Play, ClosingTheValveStopsThePressesButLeavesTheBridgeUp) {
    game.continueIn("dye_steam");
    game.tap("Plaque");
    EXPECT_THAT(readOn(game), HasSubstr("Three greens"));
    const auto machine = game.get<SceneController_lab_machine_zoom>("Machine");
    EXPECT_NEAR(machine->press1GaugeAngle, machine->pressMech1GaugeRotateRange, 10);
    EXPECT_EQ(machine->bridgeGaugeAngle, 0);

    // Thrown while there is still steam, so that the bridge's gauge has something to return to
    // when the valve is opened again.
    game.tap("BridgeLever");
    game.tap("Valve");
    game.wait(4);
    for (const auto& hand : {machine->masterGaugeHand, machine->pressMech1GaugeHand, machine->bridgeGaugeHand})
        EXPECT_EQ(hand->localAngles.z, 0) << hand->label();
    for (const char* picture : {"Lever1/Stopped", "Lever2/Stopped", "BridgeLever/Stopped"})
        EXPECT_TRUE(game.isShown(picture)) << picture;
    // Without steam the presses stand still, yet their levers have not been thrown. The sound must
    // wait until both have been, at the end of the case.
    EXPECT_FALSE(game.heard("unlock"));

    game.tap("Valve");
    game.wait(2);
    // Opening the valve sets the press going again, because closing it did not touch the lever.
    EXPECT_TRUE(game.isShown("Lever1/Running"));
    EXPECT_NEAR(machine->bridgeGaugeAngle, machine->bridgeGaugeRotateRange, 10);
    EXPECT_EQ(game.play().press1Disabled + game.play().press2Disabled, 2) << "once stopped, a press stays counted";

    game.tap("Lever1");
    game.tap("Lever2");
    game.wait(2);
    EXPECT_TRUE(game.heard("unlock"));
}

TEST_F(Play, TheBridgeStaysAsItWasLeft) {
    game.continueIn("dye_yard", 1);
    game.drive("east");
    EXPECT_FALSE(game.canPress("navi_arrow_east"));
    game.tap("Drawbridge/Stopped");
    EXPECT_THAT(readOn(game), HasSubstr("boiler"));
    game.drive("west");
    throwSteamLevers(game);

    // From here on the levers and the bridge can only come from the stored play.
    relaunchInTheYard(game);
    game.drive("east");
    game.drive("up");
    // Both levers have been thrown, but one stops a press and the other raises the bridge. Their
    // handles therefore lean by the same angle to opposite sides.
    EXPECT_EQ(game.find("Lever1/Handle")->localAngles.z, -game.find("BridgeLever/Handle")->localAngles.z);
    EXPECT_LT(game.find("BridgeLever/Handle")->localAngles.z, 0);
    for (const char* arrow : {"back", "east", "east"}) game.drive(arrow);
    EXPECT_EQ(game.stage(), "ferry_dock");
}

TEST_F(Play, AStoppedPressLetsTheCartThroughAndARunningOneFlattensIt) {
    // Only the first press is stopped. The cart gets past it as far as "between", and the second
    // one flattens it.
    game.continueIn("dye_presses", 0, {.items = {{"ember", 1}}, .variables = {{"dye|press1", 0}}});
    EXPECT_THAT(readOn(game), HasSubstr("Danger"));
    pickUp(game, "presses_soot");
    game.drive("east");
    game.wait(3);
    ASSERT_EQ(game.stop(), "between");
    EXPECT_TRUE(game.heard("press"));

    game.tap("navi_arrow_east");
    // This trip never arrives: it turns into press_machine and then gameover, so the stages are
    // awaited by name.
    game.waitForStage("press_machine");
    game.wait(1);
    game.waitForText("second-class mail");
    EXPECT_EQ(game.stage(), "gameover");
    EXPECT_EQ(game.play().ego.value, 50);
    EXPECT_EQ(game.countOf("ember"), 1);
    game.wait(3);
}

TEST_F(Play, AWrongMixtureCostsNothing) {
    game.continueIn("dye_lab", 0, {.items = ingredients});
    using Mixture = std::array<std::string_view, 3>;
    // Wrong in two ways: the first has an ingredient that does not belong, and the second uses
    // indigo twice though only one is held.
    for (const Mixture& wrong : {Mixture{"soot", "alum", "rainwater"}, Mixture{"indigo", "indigo", "alum"}}) {
        // Clears the sounds heard so far, or the first round's "wrong" could satisfy the check in
        // the second.
        game.takeSounds();
        mix(game, wrong);
        EXPECT_THAT(readOn(game), HasSubstr("hands everything back"));
        EXPECT_TRUE(game.heard("wrong"));
    }
    for (const auto& [key, count] : ingredients) EXPECT_EQ(game.countOf(key), count) << key;
    EXPECT_FALSE(game.isShown("lab_developer"));

    game.tap("Machine");
    game.tap("Slot2/Down");
    game.drag("Slot3/Reel", {0, 400});
    game.wait(1);
    // Leaves the machine with its reels moved but nothing mixed; the way out must be free again.
    game.press(engine::GamepadButton::South);
    EXPECT_FALSE(game.isShown("Chemistry"));
    EXPECT_TRUE(game.canPress("navi_arrow_east"));
}

TEST_F(Play, AnEmptyMachineSaysWhereTheIngredientsAre) {
    game.continueIn("dye_lab");
    game.tap("Machine");
    EXPECT_TRUE(game.isShown("Slot1/Nothing"));
    game.tap("Slot1/Up");
    game.tap("Slot1/Down");
    game.tap("Chemistry/Mix");
    EXPECT_THAT(readOn(game), HasSubstr("alum from the market"));
}

TEST_F(Play, TheReviverWaitsUntilItIsTaken) {
    game.continueIn("dye_yard", 0, {.items = ingredients, .variables = {{"dye|press1", 0}, {"dye|press2", 0}}});
    driveToTheColourRoom(game);
    mix(game, {"alum", "rainwater", "indigo"});
    game.wait(1);

    // The mixture is finished but not picked up, so the relaunch checks that it was stored while
    // it lay in the room.
    relaunchInTheYard(game);
    driveToTheColourRoom(game);
    EXPECT_FALSE(game.canPress("Machine"));
    pickUp(game, "lab_developer");
    EXPECT_EQ(game.countOf("developer"), 1);
    // Soot was no part of this mixture and must still be there.
    EXPECT_EQ(game.countOf("soot"), 1);

    game.drive("west");
    game.drive("east");
    // Once taken, the object may be hidden or missing altogether, so it is looked for before it is
    // asked whether it is shown.
    EXPECT_FALSE(game.tryFind("lab_developer") && game.isShown("lab_developer"));
}

}  // namespace
}  // namespace Kelvara::tolvane
