/*
 * Checks the tables behind rod fishing and traps: which bait and hook entries apply, how often
 * fish bite and drop items, how many trap slots open with time, and what the slots catch. Most
 * tests build their data in place, so the expected figures can be worked out from the numbers
 * beside them. Random draws are checked either by counting many of them against their weights or
 * with chances of 100, which leave nothing to luck.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Random.h"
#include "Scripts/UI/Fishing/BondouDataSet.h"
#include "Scripts/UI/Fishing/FishingFishDataSet.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {

namespace {

using testing::ElementsAre, testing::IsEmpty, testing::Pair;
using FishingTables = Play;

constexpr int hook1 = static_cast<int>(FishingFishHooks::FishHook1);
constexpr std::int64_t second = 1000;

// A chance of 100 for every trap size means that a draw cannot miss, so a haul depends on limits,
// slots and order alone.
BindouTargetDataSet sureTarget(int id, int getMax, int slots) {
    return {id, getMax, slots, std::vector<float>(bindouSizeCount, 100)};
}

/// What a full small trap without ground bait brings: 20 slots.
std::vector<BindouCatch::Entry> haul(std::vector<BindouTargetDataSet> targets, bool isEnableEmptySlot = true) {
    BondouDataSet place;
    place._targetsData = {.isEnableEmptySlot = isEnableEmptySlot, .targetsData = std::move(targets)};
    const BindouCatch caught = BindouTargetListSet::createList(place, {}, 120 * second);
    return {caught.begin(), caught.end()};
}

TEST_F(FishingTables, TheMostExactBaitAndTheFirstFittingHookCount) {
    FishingFishDataSet fish;
    // For bait (5, 7) two entries fit exactly and the later one wins, giving 9. Bait (5, 8) falls
    // back to the entry with 0, giving 1. That 0 stands in for the second number only, so (6, 7)
    // finds nothing.
    fish.baits = {{5, 7, 4}, {5, 0, 1}, {5, 7, 9}};
    fish.hooks = {{FishingFishHooks::Any, 50}, {FishingFishHooks::FishHook1, 0}};

    EXPECT_EQ(fish.checkBait(5, 7)->chanceToHit, 9);
    EXPECT_EQ(fish.checkBait(5, 8)->chanceToHit, 1);
    EXPECT_EQ(fish.checkBait(5, 0)->chanceToHit, 1);
    EXPECT_EQ(fish.checkBait(6, 7), nullptr);
    // Any comes first in the list, so it wins with 50 although a later entry names the hook
    // exactly.
    EXPECT_EQ(fish.checkHook(hook1)->escape, 50);
}

TEST_F(FishingTables, FishThatTakeTheTackleBiteByWeightAndDropByChance) {
    std::vector<FishingFishDataSet> pond(3);
    // This fish has by far the largest weight but the wrong hook, so it must never bite.
    pond[0].hooks = {{FishingFishHooks::FishHook2, 0}};
    pond[0].baits = {{5, 0, 100}};
    pond[1].hooks = pond[2].hooks = {{FishingFishHooks::FishHook1, 0}};
    pond[1].baits = {{5, 0, 1}};
    pond[2].baits = {{5, 0, 3}};
    pond[2].noneDropPercent = 80;
    pond[2].drops = {{11, 1}, {12, 3}};

    std::map<std::ptrdiff_t, int> bites;
    std::map<int, int> drops;
    for (int i = 0; i < 4000; ++i) {
        // draw returns a pointer into pond, so subtracting the start gives the index. This needs a
        // fish that fits, or the pointer would be null.
        ++bites[FishingFishDataSet::draw(pond, hook1, 5, 0) - pond.data()];
        ++drops[pond[2].rollDropItem()];
    }
    EXPECT_EQ(bites[0], 0);
    // Weights 1 and 3 share 4000 bites as 1000 and 3000. Of 4000 drop rolls 80 percent bring
    // nothing, and the other 800 split into 200 and 600. The tolerances are about three and a half
    // standard deviations.
    EXPECT_NEAR(bites[1], 1000, 100);
    EXPECT_NEAR(drops[11], 200, 50);
    EXPECT_NEAR(drops[12], 600, 80);
    EXPECT_EQ(FishingFishDataSet::draw(pond, hook1, 6, 0), nullptr);
}

TEST_F(FishingTables, ATrapsSlotsOpenAlongTheCurve) {
    using enum BindouSize;
    using enum GroundBeitType;
    // Times are in milliseconds, and 60999 still opens nothing. At 90 seconds about 70 percent of
    // the slots are open, 14 of 20 and 141 of 200; beyond 120 the number stops growing. Gold
    // doubles what None gives, 40 against 20.
    const struct {
        std::int64_t now;
        BindouSize size;
        GroundBeitType bait;
        int slots;
    } cases[] = {{-5 * second, S, None, 0},   {59 * second, XL, Gold, 0},     {60999, XL, Gold, 0},
                 {90 * second, S, None, 14},  {90 * second, XL, Gold, 141},   {120 * second, S, None, 20},
                 {120 * second, S, Gold, 40}, {9999 * second, XL, Gold, 200}, {120 * second, Red, Silver, 38}};
    BindouTargetListSet table;
    for (const auto& [now, size, bait, slots] : cases)
        EXPECT_EQ(table.countSlots({"place", 0, size, bait}, now), slots) << now;

    // Without bait half of the maximum opens, and halves are rounded to the even number: 12.5
    // becomes 12 and 13.5 becomes 14.
    table.maxCountByBindouSize = {25, 27};
    EXPECT_EQ(table.countSlots({"place", 0, S, None}, 120 * second), 12);
    EXPECT_EQ(table.countSlots({"place", 0, M, None}, 120 * second), 14);
}

TEST_F(FishingTables, TheLotteryKeepsToSlotsLimitsAndOrder) {
    // Twenty slots are shared out in list order: target 1 may not be caught at all, target 2 once,
    // and target 3 takes the remaining 19.
    EXPECT_THAT(haul({sureTarget(1, 0, 1), sureTarget(2, 1, 1), sureTarget(3, 99, 1)}),
                ElementsAre(Pair(2, 1), Pair(3, 19)));
    // At seven slots a catch, target 1 fits twice and uses 14; the six left over are too few for a
    // third and go to target 2.
    EXPECT_THAT(haul({sureTarget(1, 99, 7), sureTarget(2, 99, 1)}), ElementsAre(Pair(1, 2), Pair(2, 6)));
    EXPECT_THAT(haul({sureTarget(1, 99, 20), sureTarget(2, 99, 1)}), ElementsAre(Pair(1, 1)));
    EXPECT_THAT(haul({{.id = 1}}, false), IsEmpty());

    const BindouTargetDataSet rare{1, 99, 1, std::vector<float>(bindouSizeCount, 10)};
    // With empty slots disabled, even a chance of 10 fills all 20; with them enabled about two
    // catches are expected, so fewer than 8 is a wide bound.
    EXPECT_THAT(haul({rare}, false), ElementsAre(Pair(1, 20)));
    EXPECT_THAT(haul({rare}, true), ElementsAre(Pair(1, testing::Lt(8))));
}

}  // namespace

}  // namespace Kelvara::tolvane
