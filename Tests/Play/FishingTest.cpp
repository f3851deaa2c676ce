/*
 * Plays fishing from the choice of tackle through the cast, the bite and the fight to the catch or
 * the loss. The Angling helpers fix the conditions: goFishing fills the bag and opens the screen,
 * stockOnly then thins out the fish, and castWith picks the bait and casts. After a cast a case
 * waits for the bite, fights, and hears the outcome before it casts again. The last cases measure
 * how long fights take and how often fish are landed, to hold the balance within bounds.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "Engine/Script/Variables.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Fishing/FishingDraggableLever.h"
#include "Scripts/UI/Fishing/UIFishing.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Fishing.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {

namespace {

using namespace steps;
using engine::GamepadButton;
using testing::AllOf, testing::Ge, testing::HasSubstr, testing::Le, testing::Not;

class Angling : public Play {
protected:
    /// Opens the fishing screen with plenty of tackle and the manual already read.
    void goFishing(const std::string& pier, Progress::Counts items = {}) {
        // The pole is set whatever the caller passes, but hooks and baits are filled up only where
        // the caller gave no count. That lets a case run with a single hook.
        items["pole"] = 1;
        for (const char* key : {"hook_0", "bait_screw", "bait_key"})
            if (!items.contains(key)) items[key] = 50;
        game.continueIn(pier, 0, {.items = items, .variables = {{"fishing|help", 1}}});
        game.tap("Fishing");
    }

    /// Leaves only one kind of fish in the water.
    void stockOnly(std::string_view key) {
        // Works on the list of the open screen, so it must come after goFishing and before the
        // cast, and again after a relaunch.
        std::erase_if(screen().fishAry, [&](const auto& fish) { return fish.itemID != Game::itemID(key); });
    }

    void castWith(std::string_view bait) {
        chooseTackle(game, bait);
        cast(game);
    }

    // Fetched at each call, because a reference kept across a relaunch could outlive its screen.
    static UIFishing& screen() { return *UIFishing::instance; }
};

TEST_F(Angling, SelectOpensNoMapOverTheFishingScreenButClosesOne) {
    goFishing("pier_reed");
    game.takeSounds();
    game.press(GamepadButton::Select);
    EXPECT_TRUE(game.heard("073_NO") && !game.isShown("MapView"));
    // Opened from code, since the button has just been shown to refuse it here.
    GameSystem::openUIPanel(UIPanelNames::Map);
    game.press(GamepadButton::Select);
    EXPECT_TRUE(game.heard("071_click") && !game.isShown("MapView"));
}

TEST_F(Angling, TheLeverIsInItsSlotAfterTheWindowHasChangedShape) {
    game.resize(720, 1280);
    goFishing("pier_reed");
    // The shape changes from upright to wide while the fishing screen is open, so the lever has to
    // be placed for the new shape and not for the one it was opened in.
    game.resize(1920, 1080);
    castWith("bait_screw");
    EXPECT_NEAR(game.positionOf("Winch/Lever").x, game.positionOf("Winch/Slot").x, 1);
}

TEST_F(Angling, DismissingTheManualWithTheNoButtonStillCasts) {
    goFishing("pier_reed");
    // Undoes what goFishing has set, so that the cast brings up the manual.
    game.play().saveScriptVal("fishing|help", 0);
    chooseTackle(game, "bait_screw");
    game.tap("Tackle/Cast");
    game.waitUntilShown("FishingManual");
    game.press(GamepadButton::South);
    game.waitUntilShown("Reel");
    // The button must close the manual only; the cast that was waiting behind it still goes ahead.
    EXPECT_TRUE(screen().isFishing);
}

class AnglingByEveryGrip : public Angling, public testing::WithParamInterface<Grip> {};

INSTANTIATE_TEST_SUITE_P(, AnglingByEveryGrip, testing::Values(Grip::drag, Grip::triggers, Grip::stick),
                         [](const auto& info) { return std::string(engine::nameOf(info.param)); });

TEST_P(AnglingByEveryGrip, ANewcomerGetsTackleFromTheAnglerAndLandsAFish) {
    // Dragging needs a finger on the lever, while triggers and stick belong to the gamepad.
    game.use(GetParam() == Grip::drag ? Hand::touch : Hand::gamepad);
    game.continueIn("pier_reed");
    game.tap("Fishing");
    EXPECT_THAT(readOn(game), HasSubstr("a pole to spare"));
    // The spot is marked even though there was no pole to fish with, and the map shows it at once.
    EXPECT_THAT(game.play().fishingUsed, testing::ElementsAre("fish_reed"));
    EXPECT_TRUE(game.find("MapView/fish_reed")->isActive());
    game.tap("Angler");
    readOn(game);

    game.tap("Fishing");
    EXPECT_FALSE(game.canPress("Cast"));
    EXPECT_FALSE(game.isShown("navi_arrow_east"));
    EXPECT_THAT(landFish(game, "bait_screw", GetParam()), HasSubstr("Landed: "));
    const PlayDataSet saved = GateKeeper::loadCurrentPlay();
    // Either kind may bite here, so the sum is checked and not one of the counts.
    EXPECT_EQ(saved.frogCount + saved.crabCount, 1);
    EXPECT_EQ(saved.loadScriptVal("fishing|help", 0), 1);

    game.tap("Tackle/Close");
    EXPECT_FALSE(game.isShown("Rod"));
    game.drive("east");
    EXPECT_TRUE(game.canPress("Menu"));
}

TEST_F(Angling, ACastFailsInFourWays) {
    goFishing("pier_reed", {{"frog_big", 1}, {"hook_100ex", 9}});
    game.tap("Hooks/Down");
    game.tap("Hooks/Down");  // Nothing slips this one.

    castWith("frog_big");  // Nothing here takes it.
    EXPECT_FALSE(awaitBite(game));
    EXPECT_EQ(hearOutCast(game), "Not a nibble. Try another bait.\n");

    castWith("bait_screw");  // The bite is missed.
    EXPECT_THAT(hearOutCast(game), HasSubstr("It got away"));
    EXPECT_TRUE(screen().isHitFaild);
    EXPECT_FALSE(game.hears("tension_loop") || game.find("Lever/Bite")->isActive());

    castWith("bait_screw");  // A tap strikes; then the lever is held up, and the line goes.
    ASSERT_TRUE(awaitBite(game));
    EXPECT_TRUE(game.hears("tension_loop") && game.isShown("Lever/Bite"));
    // The tap only strikes. Holding the trigger afterwards keeps the strain on the line until the
    // fish is lost.
    game.tap("Winch/Lever");
    game.hold(GamepadButton::LeftTrigger);
    EXPECT_THAT(hearOutCast(game), HasSubstr("It got away"));
    EXPECT_TRUE(screen().isFishLifeMode && !screen().isForceEscape);
    // Lets go before the next part, which starts on a fresh game.
    game.hold(GamepadButton::LeftTrigger, 0);

    game.relaunch();
    goFishing("pier_deep");
    stockOnly("frog_big");  // Too big for this cart, however well it is played.
    castWith("bait_key");
    ASSERT_TRUE(awaitBite(game));
    const double struck = engine::Time::now();
    fight(game, Grip::drag);
    // However well it is played, this fish must be gone within 1.7 seconds of the strike, so the
    // player does not fight long for nothing.
    EXPECT_LT(engine::Time::now() - struck, 1.7);
    EXPECT_THAT(hearOutCast(game), HasSubstr("Too big"));
}

TEST_F(Angling, FidgetingKeepsTheFishAwayAndCostsNothing) {
    goFishing("pier_reed");
    // Held through all three casts, so the lever sits at its end, -1, while the fish should be
    // coming.
    game.hold(GamepadButton::RightTrigger);
    for (int i = 0; i < 3; ++i) {
        castWith("bait_screw");
        EXPECT_FALSE(awaitBite(game));
        EXPECT_EQ(screen().leverDraggable->value, -1);
        EXPECT_EQ(hearOutCast(game), "It got away, ticking to itself.\n");
    }
    // Three casts have failed and all 50 baits are still there.
    EXPECT_EQ(game.countOf("bait_screw"), 50);
}

TEST_F(Angling, LostTackleIsNoLongerOffered) {
    goFishing("pier_reed", {{"hook_0", 1}});
    int baitsLost = 0;
    // Casts until hook and bait go together. The count runs after the body and before the test, so
    // the final loss is included: two baits lost alone and then both together make 3, and 47
    // remain.
    for (std::string said; said.find("the hook and the bait") == std::string::npos;
         baitsLost += said.find("bait") != std::string::npos) {
        castWith("bait_screw");
        said = hearOutCast(game);
    }
    EXPECT_EQ(game.countOf("hook_0"), 0);
    EXPECT_EQ(game.countOf("bait_screw"), 50 - baitsLost);
    // The only hook is gone, so there is none to turn to and the cast stays blocked.
    game.tap("Hooks/Down");
    EXPECT_FALSE(game.canPress("Cast"));
}

TEST_F(Angling, GroundBaitIsPaidOnceAndOnlyTheSelectionPanelCanBeLeft) {
    goFishing("pier_reed", {{"ground_silver", 1}, {"ground_gold", 2}});
    game.tap("Tackle/GroundBaits/Down");
    castWith("bait_screw");
    // The button leaves the selection panel but must do nothing during a cast.
    game.press(GamepadButton::South);
    EXPECT_TRUE(screen().isFishing);
    hearOutCast(game);
    EXPECT_EQ(game.countOf("ground_silver"), 0);
    // The silver stays listed at 0 because it has been paid for and still works, which is what the
    // repeat sign shows.
    EXPECT_THAT(game.textOf("Tackle/GroundBaits"), HasSubstr("Silver Ground Bait\n0"));
    EXPECT_TRUE(game.isShown("GroundBaits/repeat"));

    game.tap("Tackle/GroundBaits/Down");
    // Two casts on the same gold bait cost one: the count drops from 2 to 1 at the first and stays
    // there at the second.
    for (int i = 0; i < 2; ++i) {
        castWith("bait_screw");
        hearOutCast(game);
        EXPECT_EQ(game.countOf("ground_gold"), 1);
    }
    // Having changed to gold, the player can no longer go back to silver, as none is left.
    EXPECT_THAT(game.textOf("Tackle/GroundBaits"), Not(HasSubstr("Silver")));
    game.press(GamepadButton::South);
    EXPECT_FALSE(screen().isOpen);
}

TEST_F(Angling, FishingNeedsEgoAndThenGas) {
    game.continueIn("pier_reed", 0, {.items = {{"pole", 1}}});
    // Both values are just too low, and the first to be named is ego. The limits are inclusive: 10
    // of ego and 1.5 of gas are enough.
    game.play().ego.value = 9.99F;
    game.play().gas.value = 1.49F;
    game.tap("Fishing");
    EXPECT_THAT(readOn(game), HasSubstr("Rest first"));
    game.play().ego.value = 10;
    game.tap("Fishing");
    EXPECT_THAT(readOn(game), HasSubstr("Fill up first"));
    game.play().gas.value = 1.5F;
    game.tap("Fishing");
    EXPECT_TRUE(screen().isOpen);
    game.press(GamepadButton::Start);
    EXPECT_TRUE(game.heard("073_NO"));
}

TEST_F(Angling, ThePorterFrogLeadsDownToTheFactoryAndBack) {
    goFishing("pier_deep");
    stockOnly("frog_porter");
    landFish(game, "bait_screw", Grip::drag);
    // No keeps the cart on the pier, so the frog has to be landed a second time before yes can
    // lead down.
    answer(game, false);
    EXPECT_THAT(hearOutCast(game), HasSubstr("Lower a screw"));
    landFish(game, "bait_screw", Grip::drag);
    answer(game, true);
    hearOutCast(game);
    game.waitForStage("toy_factory");
    // The ride does not put the frog into the bag; only the talk with Porter in the factory does.
    EXPECT_EQ(game.countOf("frog_porter"), 0);
    EXPECT_TRUE(game.canPress("Menu"));

    game.tap("Porter");
    readOn(game);
    EXPECT_EQ(game.countOf("frog_porter"), 1);
    game.tap("Carousel");
    game.waitUntilShown("Turning");
    game.waitUntilShown("Carousel/Still");
    game.drive("west");
    EXPECT_EQ(game.stage() + "/" + game.stop(), "pier_deep/tip");
}

TEST_F(Angling, ASpecialFishIsKeptAfterItsTalkOrWhenItHasNone) {
    goFishing("pier_reed");
    stockOnly("frog_dreamer");
    EXPECT_THAT(landFish(game, "bait_key", Grip::drag), HasSubstr("I was dreaming"));
    EXPECT_EQ(game.countOf("frog_dreamer"), 1);

    // Turns the one kind left in the water into another, one without a talk, so the catch must be
    // announced in the usual way.
    screen().fishAry.front().itemID = Game::itemID("frog_gold");
    EXPECT_THAT(landFish(game, "bait_key", Grip::drag), HasSubstr("Landed: "));
    EXPECT_EQ(game.countOf("frog_gold"), 1);
    EXPECT_TRUE(game.heard("frog_grand"));
}

TEST_F(Angling, LeavingTheStageGivesTheControlsBack) {
    const struct {
        Progress::Counts items;
        std::vector<const char*> tapped;
    } cases[] = {{{}, {"Fishing"}}, {{{"pole", 1}}, {"Fishing"}}, {{}, {"Trap"}}, {{}, {"Trap", "Yes"}}};
    for (const auto& [items, tapped] : cases) {
        game.continueIn("pier_reed", 0, {.items = items});
        // The trip is begun first, so the stage changes while the window or the question is open.
        game.tap("navi_arrow_west");
        SCOPED_TRACE(tapped.back());
        for (const char* path : tapped) game.tap(path);
        // Shows that the controls are held at this point; otherwise getting them back would prove
        // nothing.
        ASSERT_FALSE(game.canPress("Angler"));
        game.waitForStage("quay");
        EXPECT_TRUE(game.canPress("Menu"));
        EXPECT_TRUE(game.canPress("navi_arrow_down"));
        // The next case must not inherit the stage or the windows of this one.
        game.relaunch();
    }
}

TEST_F(Angling, ABetterBodyOrTheWinchWindsFaster) {
    const auto fightTime = [&](int body, Progress::Counts items) {
        game.relaunch();
        goFishing("pier_reed", items);
        engine::globals().set("Stage", body);
        stockOnly("frog_dreamer");
        // There are two entries, while body 5 is asked for below, so a body past the end of the
        // list must still wind faster than the first.
        screen().stageToWinchSpeedAmp = {1, 2};
        castWith("bait_key");
        EXPECT_TRUE(awaitBite(game));
        // Taken after the bite, so the chance wait for a fish stays out of the measure.
        const double struck = engine::Time::now();
        fight(game, Grip::drag);
        return engine::Time::now() - struck;
    };
    const double plain = fightTime(0, {});
    // A gain of a fifth is the least that counts: if the plain fight takes 10 seconds, this one
    // must take less than 8.
    EXPECT_LT(fightTime(5, {}), plain * 0.8);
    EXPECT_LT(fightTime(0, {{"winch", 1}}), plain * 0.8);
}

TEST_F(Angling, EasyFishAreLandedHardOnesOftenLostAndForceNeverPays) {
    // The worst way to play: the lever is pulled to the top and kept there until the fight is
    // over.
    const auto windFlatOut = [&] {
        game.pressAt(game.positionOf("Winch/Lever"));
        game.moveTo(game.positionOf("Winch/Top"));
        game.waitUntil("the fight is over", [] { return !screen().isFishing; });
        game.release();
    };
    const auto landedOfTwenty = [&](std::string_view fish, std::string_view player, const std::function<void()>& play) {
        game.relaunch();
        goFishing(fish == "frog_small" ? "pier_reed" : "pier_deep", {{"hook_100ex", 50}});
        // Makes the big frog possible to land, which it is not for the cart in
        // ACastFailsInFourWays.
        engine::globals().set("Stage", 1);
        stockOnly(fish);
        game.tap("Hooks/Down");
        game.tap("Hooks/Down");
        // Counts bites and not casts. A cast without a bite skips the play, but the loop's last
        // part still hears it out, so the next cast can begin.
        for (int bites = 0; bites < 20; hearOutCast(game)) {
            castWith("bait_key");
            if (!awaitBite(game)) continue;
            ++bites;
            play();
        }
        // The bag starts without this fish, so its count is the number landed.
        const int landed = game.countOf(fish);
        std::cout << "A " << player << " landed " << landed << " of 20 " << fish << " that bit.\n";
        return landed;
    };

    EXPECT_GE(landedOfTwenty("frog_small", "fair player", [&] { fight(game, Grip::drag); }), 18);
    // Bounded on both sides: fewer than 5 of 20 would make the fish hopeless, and more than 15
    // would make it easy.
    EXPECT_THAT(landedOfTwenty("frog_big", "fair player", [&] { fight(game, Grip::drag); }), AllOf(Ge(5), Le(15)));
    EXPECT_EQ(landedOfTwenty("frog_small", "player who holds the lever up", windFlatOut), 0);
}

}  // namespace

}  // namespace Kelvara::tolvane
