/*
 * Checks the ego and gas gauges: the sizes they draw, their warnings and their timed changes. The
 * fixture continues a play with ego 90 and gas 4, and the expected figures follow from these. A
 * change is a task that alters the play data over time and returns the amount really moved;
 * resultOf runs the game until it is done.
 */
#include "Engine/UI/Image.h"
#include "Engine/UI/Shape.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using enum EgoGasGauge::ChargeType;

class Gauges : public Play {
protected:
    Gauges() { game.continueIn("closet", 0, {.ego = 90, .gas = 4}); }

    static EgoGasGauge& gauge() { return *EgoGasGauge::instance; }
    float resultOf(engine::Task<float> change) {
        game.waitUntil("the change is over", [&] { return change.isDone(); });
        return change.result();
    }
};

TEST_F(Gauges, TheyShowTheirValuesAndWarnWhenLow) {
    gauge().setEgo(30);
    gauge().setGas(1.5F);
    // The full height is 285 and full ego is 100, so 30 gives 285 * 0.3 = 85.5.
    EXPECT_FLOAT_EQ(gauge().egoGauge->box().size().y, 85.5F);
    EXPECT_FLOAT_EQ(gauge().egoCover->box().size().y, 285);
    EXPECT_FALSE(gauge().isEgoAlert || gauge().isGasAlert);
    gauge().setEgo(24.9F);
    gauge().setGas(1.4F);
    game.waitUntil("both glow",
                   [] { return gauge().egoAlert->materialColor.a * gauge().gasAlert->materialColor.a > 0.9F; });
}

TEST_F(Gauges, AChangeIsEvenAndTellsWhatThereWasRoomFor) {
    engine::Task<float> filling = gauge().charging(gas, 3);
    game.wait(1.5F);
    // Filling from 4 to 10 in three seconds passes 7 halfway, and the result is the 6 that were
    // added.
    EXPECT_NEAR(game.play().gas.value, 7, 0.1);
    EXPECT_GT(gauge().gasChargingGlow->materialColor.a, 0.9);
    EXPECT_EQ(resultOf(std::move(filling)), 6);
    EXPECT_EQ(gauge().gas(), 10);
    EXPECT_EQ(gauge().gasChargingGlow->materialColor.a, 0);

    // 30 is asked for, but from 90 there is room for 10. Taking 33 from the full 100 then leaves
    // 67.
    EXPECT_EQ(resultOf(gauge().charging(ego, 30, 2, {})), 10);
    EXPECT_EQ(resultOf(gauge().discharging(ego, false, 33, 0)), 33);
    EXPECT_EQ(game.play().ego.value, 67);
}

TEST_F(Gauges, AChangeEndsWhereItIsWhenItsOwnerGoes) {
    engine::Lifetime owner;
    gauge().charging(gas, 4, 1, engine::Ref(&owner)).forget();
    game.wait(0.5F);
    owner.end();
    game.wait(1);
    // Adding 4 in one second is cut at half time: the 2 already added stay, and the glow goes out.
    EXPECT_NEAR(game.play().gas.value, 6, 0.1);
    EXPECT_EQ(gauge().gasChargingGlow->materialColor.a, 0);
}

TEST_F(Gauges, DrainingMoreThanThereIsEndsThePlay) {
    // The task reports the 90 that were there, not the 500 asked for.
    EXPECT_EQ(resultOf(gauge().discharging(ego, false, 500, 1.7F)), 90);
    game.waitForStage("gameover");
}

TEST_F(Gauges, ADrainThatOutlastsThePlayLeavesItAbleToResume) {
    gauge().discharging(ego, true, 0, 3).forget();
    game.play().gas.value = 0;
    // Four seconds outlast the drain of three, so it can no longer change the value that is saved
    // next.
    game.wait(4);
    GateKeeper::saveNow();
    EXPECT_EQ(GateKeeper::loadAll().currentPlayData->ego.value, 50);
}

}  // namespace

}  // namespace Kelvara::tolvane
