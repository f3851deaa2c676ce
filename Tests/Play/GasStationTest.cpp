/*
 * Drives to the pump in quay and fills the tank in the ways the game offers: for stamps, from the
 * Yome's tank or with a can. Each test sets gas, stamps and globals beforehand, lets the steps
 * play the fill, and compares the tank with what was paid for it. One test also closes the game
 * during a fill and reads the save.
 */
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/PlayDataSet.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane {
namespace {

// Starts at stop 0, where the attendant is out of reach, and drives one step east to him. The
// drive burns some gas, so a test that needs the level before a fill reads it after this call.
void driveToThePump(Game& game, const Progress& progress) {
    game.continueIn("quay", 0, progress);
    EXPECT_FALSE(game.canPress("Attendant"));
    game.drive("east");
}

TEST_P(PlayByEveryHand, ThePumpFillsTheTankForStampsOrFromTheYome) {
    driveToThePump(game, {.globals = {{"Closeness", 1}, {"YomeTank", 7}}, .gas = 1});
    const float before = game.play().gas.value;
    steps::refuel(game, steps::Gas::fromTheYome);
    // At most 1 unit is in the tank, so all 7 of the Yome's fit below the limit of 10, and no
    // stamps are taken.
    EXPECT_NEAR(game.play().gas.value, before + 7, 0.01);
    EXPECT_EQ(game.global("YomeTank"), 0);
    EXPECT_EQ(game.play().stamp, 100);

    steps::refuel(game);
    EXPECT_NEAR(game.play().gas.value, 10, 0.01);
    // A fill costs 10 stamps whatever is missing: the tank already held at least 7 here, and the
    // price is the same for a nearly empty one below.
    EXPECT_EQ(game.play().stamp, 90);
    EXPECT_TRUE(game.heard("refuel") && game.canPress("navi_arrow_east"));
}

TEST_F(Play, TheYomesTankDropsByTheWholeUnitsThatFitted) {
    driveToThePump(game, {.globals = {{"Closeness", 1}, {"YomeTank", 7}}, .gas = 5.5F});
    steps::refuel(game, steps::Gas::fromTheYome);
    EXPECT_NEAR(game.play().gas.value, 10, 0.01);
    // Starting at 5.5, less what the drive burns, the tank has room for a little over 4.5 units.
    // Only the 4 whole ones come off the Yome's 7, which leaves 3.
    EXPECT_EQ(game.global("YomeTank"), 3);
}

TEST_F(Play, AFillIsSavedPaidAndFullOrNeitherWhenTheGameIsClosed) {
    for (const bool isPoured : {false, true}) {
        driveToThePump(game, {.gas = 1});
        const float before = game.play().gas.value;
        // The game is closed at one of two moments: with the offer accepted but nothing poured, or
        // halfway through the pour. In the second the gauge still climbs while the play already
        // counts as paid and full, so the save holds 90 stamps and 10 units.
        if (isPoured) {
            steps::startPouring(game);
            game.waitUntil("the gauge shows the pour half done", [&] {
                const float shown = EgoGasGauge::instance->gas();
                return shown > before + 1 && shown < game.play().gas.max - 1;
            });
        } else {
            game.tap("Attendant");
            steps::choose(game, 1);
            game.waitUntilShown("CapHalo");
        }
        game.relaunch();
        const PlayDataSet saved = *GateKeeper::loadAll().currentPlayData;
        EXPECT_EQ(saved.stamp, isPoured ? 90 : 100) << isPoured;
        EXPECT_NEAR(saved.gas.value, isPoured ? 10 : before, 0.01) << isPoured;
    }
}

TEST_F(Play, ATankThatACanFillsWhileTheOfferIsUpCostsNothingAndTheAttendantSaysSo) {
    driveToThePump(game, {.items = {{"gas_can", 1}}, .gas = 7.5F});
    steps::useFromBag(game, "gas_can");
    // The can is still filling, so the attendant makes his offer to a tank with room. The answer
    // waits until the tank is full, and by then the offer is out of date.
    game.tap("Attendant");
    EXPECT_THAT(steps::readOn(game), testing::HasSubstr("Fill up"));
    game.waitUntil("the can has filled the tank", [&] { return game.play().gas.value == game.play().gas.max; });
    steps::pourAsAnswered(game);
    EXPECT_THAT(steps::closeTheCap(game), testing::HasSubstr("It was full before I poured a drop"));
    EXPECT_EQ(game.play().stamp, 100);
    EXPECT_NEAR(game.play().gas.value, 10, 0.01);
}

TEST_F(Play, WhoeverCannotPayIsFilledAllTheSame) {
    // Three stamps are less than the price of 10, and the attendant takes none of them rather than
    // a part.
    driveToThePump(game, {.stamps = 3, .gas = 1});
    steps::refuel(game);
    EXPECT_EQ(game.play().stamp, 3);
    game.tap("Attendant");
    game.waitForText("Your tank is full");
}

}  // namespace
}  // namespace Kelvara::tolvane
