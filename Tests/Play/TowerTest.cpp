/*
 * Plays the clock tower's puzzle: the door that opens by the town's clock, the neighbour who dials
 * his number in view of the telescope, and the safe with its sliding box. One test goes the whole
 * way and returns after a relaunch, while the others start at a single stage with the progress it
 * needs. The clocks follow the play time, so setClock moves them by writing that time, and the
 * waits that follow let them run on from there. The steps helpers carry out the longer actions
 * that are shared with other tests.
 */
#include "Tests/Support/Steps/Tower.h"

#include "Engine/Render/SpriteMask.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Sight.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;
using engine::Vec2;

// The state just after the clock keeper has been met, which the first test reaches by playing.
// Tests of the later rooms start from it.
const Progress keeperMet{.variables = {{"tower_hall|met", 1}}, .globals = {{"Chapter", 2}}};

/// Saves the test the wait until the town's clocks stand at that angle.
void setClock(Game& game, int degrees, std::int64_t turns = 0) {
    // Play time is in milliseconds and the hand moves 3 degrees a second, so a full turn takes 120
    // seconds. For 110 degrees after 2 turns this gives 830 * 1000 / 3 = 276666. The 64-bit turns
    // keep large counts from overflowing: 100,000 turns come to about 12 billion.
    game.play().playTime = (turns * 360 + degrees) * 1000 / 3;
}

TEST_P(PlayByEveryHand, TheTowerGivesUpTheNumberToWhoeverFollowsItsCluesAndStaysSolved) {
    game.continueIn("tower_foot", 0, {.globals = {{"Chapter", 1}}});
    game.drive("east");
    enterTower(game);
    game.drive("east");
    // The way up stays closed until the clock keeper has been met.
    EXPECT_FALSE(game.canPress("navi_arrow_up"));
    meetClockKeeper(game);
    EXPECT_EQ(game.global("Chapter"), 2);

    const std::string combination = watchNeighbour(game);
    EXPECT_EQ(combination, "47503");
    game.drive("east");
    game.drive("up");
    dial(game, combination);
    takeNumberFromBox(game);
    EXPECT_EQ(game.countOf("scrap_number"), 1);
    EXPECT_EQ(game.global("Chapter"), 3);
    game.drive("back");

    game.relaunch();
    launchAndContinue(game, "tower_foot");
    // Asked of the play that was loaded after the relaunch, so the number must have been saved and
    // not just remembered.
    EXPECT_EQ(game.play().loadScriptVal("story|number", 0), 1);
    game.drive("east");
    enterTower(game);
    for (const char* arrow : {"east", "up"}) game.drive(arrow);
    EXPECT_FALSE(game.isShown("Room/Dial")) << "the neighbour has nothing more to show";
    game.tap("TelescopeBack");
    game.waitForStage("tower_hall");
    for (const char* arrow : {"east", "up"}) game.drive(arrow);
    // A solved dial no longer turns: a tap on a knob must leave the combination standing.
    game.tap("Knob1");
    game.wait(1);
    EXPECT_EQ(digitsOn(game, "Knob"), combination);
    EXPECT_GT(game.find("Inside/Lid")->localPosition().y, 0);
    EXPECT_FALSE(game.tryFind("tower_number"));
}

TEST_F(Play, TheStagesNameLeavesTheTowersHandInSight) {
    game.beginIn("tower_foot");
    setClock(game, 0, 1);  // Straight up, as near the name as the hand comes.
    game.waitUntilShown("StageName");
    const engine::Rect hand = sight::pictureOf(*game.find("Clock/Hand"));
    EXPECT_FALSE(sight::overlap(hand, sight::areaOf(*game.find("StageName"))));
}

TEST_F(Play, TheClockDoorRingsAndOpensOnALitArcAndIsHeardClosingBehind) {
    game.continueIn("tower_foot", 1, {.globals = {{"Chapter", 2}}});
    setClock(game, 110, 2);
    game.tap("ClockDoor");
    EXPECT_TRUE(game.heard("wrong"));
    EXPECT_FALSE(game.canPress("navi_arrow_up"));
    EXPECT_EQ(game.textOf("Turns"), "00002");

    // Clears the sounds heard so far, so that the bell waited for next is a new one.
    game.takeSounds();
    game.waitUntil("the bell rings", [&] { return game.heard("bell"); });
    // The door opens about two seconds after the bell: it is still shut at 1.8 seconds and has
    // been heard opening by 2.2.
    game.wait(1.8F);
    EXPECT_TRUE(game.isShown("ClockDoor"));
    game.wait(0.4F);
    EXPECT_TRUE(game.heard("door_open"));
    game.wait(1);

    // Puts the hand back on a lit arc so that the door is open for the drive up, however long the
    // steps before have taken.
    setClock(game, 220);
    game.drive("up");
    EXPECT_EQ(game.stage(), "tower_hall");
    EXPECT_TRUE(game.heard("door_close"));
    game.drive("west");
    EXPECT_TRUE(game.isShown("ClockDoor"));
}

TEST_F(Play, TheClockDoorHasLongerHoursInChapterOne) {
    game.continueIn("tower_foot", 0, {.globals = {{"Chapter", 1}}});
    EXPECT_NEAR(game.get<engine::SpriteMask>("Arc2")->alphaCutoff, 200 / 360.0, 0.001);
    EXPECT_NEAR(game.find("Arc2")->localAngles.z, -190, 0.001);
    EXPECT_EQ(game.get<engine::SpriteMask>("Arc3")->alphaCutoff, 1);
    // At these same 110 degrees the door is shut in chapter two. The huge number of turns also
    // shows that the counter stops at its five digits.
    setClock(game, 110, 100'000);
    game.wait(0.1F);
    EXPECT_FALSE(game.isShown("ClockDoor"));
    EXPECT_EQ(game.textOf("Turns"), "99999");
}

TEST_F(Play, TheNeighbourShowsZerosUntilHisTimeAndDialsOnceInATurn) {
    game.continueIn("tower_peep", 0, keeperMet);
    game.tap("Room/Clock");
    game.tap("Room/Dial");
    EXPECT_EQ(digitsOn(game, "DialPanel/dial"), "00000");
    game.waitUntil("he starts for his safe", [&] { return !game.isShown("DialPanel"); });
    EXPECT_FALSE(game.isShown("Room/Dial"));
    game.tap("TelescopeBack");
    EXPECT_FALSE(game.isShown("ClockPanel"));
    game.tap("Room/Dial");
    game.tap("DialPanel");
    game.tap("TelescopeBack");
    game.waitForStage("tower_hall");
    EXPECT_FALSE(game.isShown("Telescope"));

    // Still the turn in which he has already dialled, so he must not do it again. The wait of 5
    // seconds carries the hand from 150 to 165 degrees.
    setClock(game, 150);
    game.drive("up");
    game.wait(5);
    EXPECT_FALSE(game.isShown("Dial/Glint"));
    // The same angle one turn later, when he is due to dial again.
    setClock(game, 150, 1);
    game.wait(5);
    EXPECT_TRUE(game.isShown("Dial/Glint"));
}

TEST_F(Play, TheNeighboursClockShowsTheHandThatHeDialsBy) {
    game.continueIn("tower_peep", 0, keeperMet);
    const auto hand = game.find("Room/ClockOnWall/Hand");
    for (const int degrees : {120, 30}) {  // Between two lit arcs, then on the first.
        setClock(game, degrees);
        game.wait(0.1F);
        EXPECT_TRUE(game.isShown("Room/ClockOnWall/Hand"));
        // Clockwise angles are negative here. The hand moves on by about 0.3 degrees during the
        // wait of 0.1 seconds, which the tolerance of 0.5 allows for.
        EXPECT_NEAR(hand->worldAngle(), -degrees, 0.5F);
        EXPECT_EQ(game.get<engine::TweenAnimation>("Room/Neighbour")->isPlaying(), degrees == 30);
    }
}

TEST_F(Play, TheTelescopeFollowsDragAndStickAndIsCentredForTheNextLook) {
    game.continueIn("tower_peep", 0, keeperMet);
    const auto tube = game.find("Tube");
    EXPECT_TRUE(game.canPress("LeftPanel/Bag"));
    const Vec2 onRim = game.positionOf("Rim") + Vec2(game.positionOf("Rim").y * 0.8F, 0);
    game.pressAt(onRim);
    // Drags 900 to the left in steps of 30, further than the tube can go, so that it comes to rest
    // exactly at its limit of -360.
    for (int step = 1; step <= 30; ++step) game.moveTo(onRim - Vec2(step * 30, 0));
    game.release();
    EXPECT_EQ(tube->localPosition().x, -360);
    EXPECT_FALSE(game.canPress("Room/Dial")) << "it is out of the lens";

    game.wait(3);
    game.tilt(engine::GamepadStick::Right, {1, 0});
    game.wait(1);
    game.tilt(engine::GamepadStick::Right, {});
    // One second of full tilt moves the tube by about 640, which takes it from -360 to around 280.
    // The tolerance covers the frames at either end.
    EXPECT_NEAR(tube->localPosition().x, -360 + 640, 25);

    game.tap("TelescopeBack");
    game.waitForStage("tower_hall");
    EXPECT_EQ(tube->localPosition().x, 0);
}

TEST_F(Play, TheClockRoomShowsTheSafeAsItIs) {
    const struct {
        Progress::Counts variables;
        bool isOpen, isBoxShut, isScrapIn;
    } safes[]{{{}, false, false, false},
              {{{"secret_dial_lock_opened", 1}}, true, true, false},
              {{{"secret_dial_lock_opened", 1}, {"tower_safe|box", 1}}, true, false, true},
              {{{"secret_dial_lock_opened", 1}, {"tower_safe|box", 1}, {"story|number", 1}}, true, false, false}};
    for (const auto& safe : safes) {
        // Each case starts from a fresh copy, so no variable is carried over from the case before.
        Progress progress = keeperMet;
        for (const auto& [key, value] : safe.variables) progress.variables[key] = value;
        game.continueIn("tower_hall", 2, progress);
        // The cases hold 0, 1, 2 and 3 variables, so the count is enough to tell which one failed.
        SCOPED_TRACE(safe.variables.size());
        EXPECT_EQ(game.isShown("Safe"), safe.isOpen);
        EXPECT_EQ(game.isShown("Safe/Lid"), safe.isBoxShut);
        EXPECT_EQ(game.isShown("Safe/Scrap"), safe.isScrapIn);
    }
}

TEST_F(Play, WrongTriesOpenNeitherTheSafeNorItsBox) {
    game.continueIn("tower_safe", 0, keeperMet);
    // Right but for the last digit, which must be as useless as any other wrong number.
    dial(game, "47509");
    EXPECT_TRUE(game.heard("wrong"));
    EXPECT_FALSE(game.isShown("Inside"));

    game.takeSounds();
    dial(game, "47503");
    EXPECT_TRUE(game.heard("unlock"));
    EXPECT_FALSE(game.heard("wrong"));
    // Moving every slider once leaves the box shut. It opens when Slider2 is tapped a second time,
    // so the answer is not simply to move them all.
    for (const char* slider : {"Slider1", "Slider2", "Slider3", "Slider4"}) game.tap(slider);
    game.wait(1);
    EXPECT_TRUE(game.heard("slide"));
    EXPECT_FALSE(game.canPress("tower_number"));
    game.tap("Slider2");
    game.wait(1);
    EXPECT_TRUE(game.canPress("tower_number"));
}

}  // namespace
}  // namespace Kelvara::tolvane
