/*
 * Checks the arithmetic and limits of a single play record: gauges, upgrade tables, times and
 * histories. Upgrade levels come from the shared globals and time from the simulated clock, so a
 * test sets those first and then calls the record's own update methods.
 */
#include "Engine/Core/Clock.h"
#include "Scripts/Items/ItemExceptions.h"
#include "Tests/Support/ServicesTest.h"

namespace Kelvara::tolvane {
namespace {

using engine::globals;

class PlayRecord : public ServicesTest {
protected:
    PlayDataSet play;
};

TEST_F(PlayRecord, DrivingCostsLessGasWithABetterBogieAndABuff) {
    // Level 4 gives 150 percent and the buff adds 50, so at 200 percent the 1.04 of gas is halved.
    // The ego expected below gets no such discount.
    globals().set("Bogie", 4);
    play.fuelEfficiencyBuff = 50;
    for (int frame = 0; frame < 60; ++frame) {
        run();
        play.movingGasConsumption(1);
        play.movingEgoConsumption(1);
    }
    EXPECT_NEAR(play.gas.value, 10 - 1.04 / 2, 0.01);
    EXPECT_NEAR(play.ego.value, 24 - 1.2, 0.03);

    // Both gauges stop at their ends, and a NaN leaves the value as it was.
    play.setGasDiff(-50);
    play.setEgoDiff(500);
    play.setEgoDiff(std::nanf(""));
    EXPECT_EQ(std::pair(play.gas.value, play.ego.value), std::pair(0.0F, 100.0F));
}

TEST_F(PlayRecord, AnUpgradeLevelOutsideItsTableCountsAsNone) {
    // Stage has a fifth level and the other two do not: at 5 the ego maximum is 200, while gas and
    // efficiency are back at 10 and 100.
    for (const auto& [level, ego, gas, efficiency] :
         {std::tuple{-1, 100, 10, 100}, {1, 110, 13, 115}, {4, 150, 20, 150}, {5, 200, 10, 100}, {6, 100, 10, 100}}) {
        for (const char* name : {"Stage", "ReserveTank", "Bogie"}) globals().set(name, level);
        play.updateUpgradeStage();
        play.updateTankUpgrade();
        EXPECT_EQ(std::tuple(play.ego.max, play.gas.max, play.mathFuelEfficiency()), std::tuple(ego, gas, efficiency));
    }
}

TEST_F(PlayRecord, AnEmptyGaugeIsDeathUnlessTheReviveItemIsHeld) {
    // Exactly 10 still counts as status 2, and either gauge at 0 is enough for -1.
    for (const auto& [ego, gas, status] :
         {std::tuple{30.0F, 1.0F, 1}, {10, 1, 2}, {9.9F, 1, 3}, {0, 1, -1}, {50, 0, -1}}) {
        play.ego.value = ego;
        play.gas.value = gas;
        EXPECT_EQ(play.getCharacterStatus(), status) << ego;
        EXPECT_EQ(play.checkDead(), status == -1);
    }
    // The last row left the gas at 0, so the item is all that prevents death here.
    BelongingDataSet::addItem(play.Items, {GateKeeper::configuration().reStoneID, 1});
    EXPECT_FALSE(play.checkDead());
}

TEST_F(PlayRecord, PlayTimeCountsFromLoadingAndSkipsAWrapOfTheTickCount) {
    auto& clock = dynamic_cast<engine::SimulatedClock&>(engine::service<engine::Clock>());
    const auto pass = [&](double seconds) {
        clock.frameSeconds = seconds;
        clock.tick();
    };
    // In milliseconds this is 2,147,000,000, less than 484 seconds short of the largest int. The
    // step of 1000 seconds crosses that limit and is left out, so 5 + 3720 = 3725 seconds remain,
    // which is 1:2:5.
    pass(2'147'000);
    PlayDataSet loaded;
    for (const double seconds : {5, 1000, 3720}) {
        pass(seconds);
        loaded.updatePlayTime();
    }
    EXPECT_EQ(loaded.getPlayTimeString(), "1:2:5");

    loaded.playTime = 360'000'000;
    loaded.moveTime = 123'456'789;
    EXPECT_EQ(loaded.getPlayTimeString(), "100:0:0");
    EXPECT_EQ(loaded.getMoveDistance(), "8,641");
}

TEST_F(PlayRecord, HistoriesHoldEachIdOnce) {
    play.setPickupedID("key");
    EXPECT_THAT([&] { play.setPickupedID("key"); },
                testing::ThrowsMessage<PickupedIDAcquiredException>("The item is Acquired. : key"));
    // A second use is ignored, whereas a second pickup throws.
    play.setItemUse("door");
    play.setItemUse("door");
    EXPECT_EQ(play.pickupedIDs.size() + play.itemUseIDs.size(), 2U);
}

TEST_F(PlayRecord, AchievementProgressAddsUpAndKeepsItsRewards) {
    // Asking for an unknown achievement gives zeros and must not add an entry.
    EXPECT_EQ(play.getAchievement("frogs").value, 0);
    EXPECT_TRUE(play.achievements.empty());
    play.setAchievement("frogs", {.value = 2, .rewardedRank = 1});
    play.addAchievementParam("frogs", 3);
    EXPECT_EQ(std::pair(play.getAchievement("frogs").value, play.getAchievement("frogs").rewardedRank),
              std::pair(5, 1));
}

}  // namespace
}  // namespace Kelvara::tolvane
