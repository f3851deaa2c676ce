/*
 * Plays the workshop through its screen: taps, reads dialogs and drives, then checks stats,
 * stamps, the saved game and what is shown. Each test starts from progress set up by continueIn(),
 * so none builds on another. They cover paying for a body, a tank and wheels, offers short of a
 * part or of stamps, leaving with the screen open or the work under way, and the last body.
 */
#include "Engine/UI/Text.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/UI/Items/BodMod.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane {
namespace {

// With this count the mechanic can be asked for something at once; the last test leaves it out and
// goes through his first talk instead.
const Progress::Counts acquainted{{"workshop|met", 1}};

TEST_P(PlayByEveryHand, TheMechanicFitsABodyATankAndWheels) {
    game.continueIn(
        "workshop", 0,
        {.items = {{"tank_1", 1}, {"tank_3", 1}, {"wheel_set", 1}}, .stamps = 520, .variables = acquainted});
    steps::askMechanicFor(game, 3);
    steps::trade(game, "rivets");
    steps::closeBag(game);
    steps::askMechanicFor(game, 1);
    // Opening and leaving the offer must cost nothing. Of the 520 stamps, 60 are gone once the
    // rivets are traded for and the body fitted, which leaves the 460 checked below.
    for (int look = 0; look < 2; ++look) {
        game.tap("Body1");
        game.tap("Offer/Explain");
        game.waitForText("Two hundred rivets");
        game.tap("NextPage");
        game.tap("Offer/Leave");
    }
    steps::fitUpgrade(game, "Body1");
    EXPECT_EQ(game.play().ego.max, 110);
    EXPECT_EQ(game.play().stamp, 460) << "paid once, however often the dialog was opened";
    EXPECT_TRUE(game.isShown("Body1/On") && game.isShown("Body2/Off") && game.isShown("body_1"));

    steps::fitUpgrade(game, "Tank");
    EXPECT_EQ(game.play().gas.max, 17) << "the largest tank held";
    EXPECT_EQ(game.countOf("rivets") + game.countOf("tank_3"), 2);
    // Read back from the save, so the tank must already have been stored: 460 less 30 gives 430.
    const PlayDataSet saved = GateKeeper::loadCurrentPlay();
    EXPECT_EQ(saved.stamp, 430);
    EXPECT_EQ(saved.playMakerIntGlobalVariables.at("ReserveTank"), 3);

    game.wait(1);
    EXPECT_GE(game.find("Shutter")->offset.y, 600) << "it has gone up again";
    // ReserveTank already stands at 3, the best tank among the starting items, so this tap opens
    // no offer.
    game.tap("Upgrades/Tank");
    EXPECT_FALSE(game.isShown("Offer"));
    game.tap("Coachwork/Close");
    steps::fitWheels(game);
    EXPECT_EQ(game.global("Bogie"), 1);
    EXPECT_EQ(game.play().getAchievement("bogie").isCompleteToasted, 1);
    EXPECT_EQ(game.countOf("wheel_set"), 0);
}

TEST_F(Play, AnUpgradeNeedsItsStampsAndEveryPart) {
    game.continueIn(
        "workshop", 0,
        {.items = {{"rivets", 1}, {"tank_4", 1}}, .stamps = 60, .variables = acquainted, .globals = {{"Stage", 1}}});
    steps::askMechanicFor(game, 1);
    game.tap("Body2");
    // One part is held and another is missing, so both marks show and Fit cannot be pressed.
    EXPECT_TRUE(game.isShown("requestParts/ok") && game.isShown("requestParts/ng"));
    EXPECT_FALSE(game.canPress("Fit"));
    game.press(engine::GamepadButton::South);
    EXPECT_FALSE(game.isShown("Offer") || game.canPress("Body3"));

    // With tank_4 held no part is marked missing; the 39 stamps alone keep Fit shut and change the
    // colour of the price.
    game.play().stamp = 39;
    game.tap("Upgrades/Tank");
    EXPECT_FALSE(game.isShown("requestParts/ng") || game.canPress("Fit"));
    EXPECT_EQ(game.get<engine::Text>("Offer/Price")->color, BodMod::instance->modDialogStampLowColor);
    game.press(engine::GamepadButton::South);
    game.takeSounds();
    // The press before closed the offer, and this one closes the screen. Taking the sounds in
    // between keeps earlier ones out of the check.
    game.press(engine::GamepadButton::South);
    EXPECT_FALSE(game.heard("071_click")) << "No leaves the screen itself silently";
    game.run(3);
    EXPECT_TRUE(game.canPress("RightPanel/Log") && game.canPress("Mechanic"));
}

TEST_F(Play, DrivingOutOfTheWorkshopClosesItsScreen) {
    game.continueIn("workshop", 0, {.variables = acquainted});
    // The cart sets off before the screen is opened, so it reaches the market with the offer still
    // up.
    game.tap("navi_arrow_west");
    steps::askMechanicFor(game, 1);
    game.tap("Body1");
    ASSERT_TRUE(game.isShown("Offer"));
    game.waitForStage("market");
    EXPECT_FALSE(game.isShown("Coachwork") || game.isShown("Offer"));
    EXPECT_TRUE(game.canPress("RightPanel/Log"));
}

TEST_F(Play, DrivingOutDuringTheWorkLeavesNoWordsThatCannotBeRead) {
    game.continueIn("workshop", 0, {.items = {{"rivets", 1}}, .stamps = 40, .variables = acquainted});
    game.tap("navi_arrow_west");
    steps::askMechanicFor(game, 1);
    game.tap("Body1");
    game.tap("Offer/Fit");
    ASSERT_TRUE(game.isShown("Coachwork/Working")) << "the work began before the cart left";
    game.waitForStage("market");
    game.wait(2);  // Past the end of the work.
    EXPECT_EQ(game.global("Stage"), 1) << "the body is fitted all the same";
    EXPECT_FALSE(game.isShown("MessageWindow"));
    EXPECT_TRUE(game.canPress("Grocer") && game.canPress("RightPanel/Log"));
}

TEST_F(Play, TheMechanicGivesTheCrankAndGildsAFinishedCart) {
    game.continueIn("workshop", 0, {.items = {{"headlamp", 1}, {"whistle", 1}}, .globals = {{"Stage", 3}}});
    game.tap("Mechanic");
    steps::readOn(game);
    EXPECT_EQ(game.countOf("crank"), 1);
    game.waitUntilShown("ItemInfo");
    game.wait(1);
    game.press(engine::GamepadButton::South);

    steps::askMechanicFor(game, 1);
    steps::fitUpgrade(game, "Body4");
    game.tap("Coachwork/Close");
    // Closing the screen after the last body leads into a talk, which has to be read before the
    // gilding is announced.
    steps::readOn(game);
    game.waitForText("Gilded");
    EXPECT_EQ(game.play().ego.max, 200);
}

}  // namespace
}  // namespace Kelvara::tolvane
