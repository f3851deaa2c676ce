/*
 * Changes a play's gas and ego and works out the figures that depend on them. A change goes into
 * the play first and then to the on-screen gauge, if there is one, so the numbers hold without the
 * widget. Driving costs arrive as a rate per second, are scaled by the frame time and pass through
 * the same two setters. Capacities come from the tables in PlayerDataSet, by upgrade level.
 */
#include "Scripts/Base/PlayDataSet.h"

#include <span>

#include "Engine/Core/Time.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/UI/Menus/UIAchievement.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"

namespace Kelvara::tolvane {
namespace {

constexpr float wholePercent = 100;

/// The entry for the upgrade level that a global holds; the first entry for a level outside the table.
float upgradeValue(std::span<const int> table, Global global) {
    // A negative level becomes a huge unsigned number here, so the single comparison below sends
    // it to the first entry too.
    const auto level = static_cast<std::size_t>(global.get());
    return static_cast<float>(table[level < table.size() ? level : 0]);
}

}  // namespace

void PlayDataSet::setGasDiff(float amount) {
    gas.add(amount);
    if (EgoGasGauge::instance) EgoGasGauge::instance->setGas(gas.value);
}

void PlayDataSet::setEgoDiff(float amount) {
    ego.add(amount);
    if (EgoGasGauge::instance) EgoGasGauge::instance->setEgo(ego.value);
}

void PlayDataSet::movingGasConsumption(float costFactor) {
    const float perSecond = costFactor + PlayerDataSet::gasMovingCostPerSecBase;
    // Efficiency divides the cost: at bogie level 2 without a buff it is 125, so a factor of 1
    // costs 1.04 / 1.25 = 0.832 gas a second.
    setGasDiff(-engine::Time::delta() * perSecond / (mathFuelEfficiency() / wholePercent));
}

void PlayDataSet::movingEgoConsumption(float costFactor) {
    setEgoDiff(-(costFactor + PlayerDataSet::egoMovingCost) * engine::Time::delta());
}

float PlayDataSet::mathFuelEfficiency() const {
    return wholePercent + upgradeValue(PlayerDataSet::bogieEfficiency, Globals::bogie) + fuelEfficiencyBuff;
}

float PlayDataSet::mathGasPercent() const { return gas.normalized() * wholePercent; }

void PlayDataSet::updateUpgradeStage() {
    ego.max = upgradeValue(PlayerDataSet::egoSize, Globals::body);
    if (EgoGasGauge::instance) EgoGasGauge::instance->setEgoMax(ego.max);
    if (UIAchievement::instance) UIAchievement::instance->onUpdateStage();
}

void PlayDataSet::updateTankUpgrade() {
    gas.max = upgradeValue(PlayerDataSet::gasTankSize, Globals::reserveTank);
    if (EgoGasGauge::instance) EgoGasGauge::instance->setGasMax(gas.max);
}

int PlayDataSet::getCharacterStatus() const {
    // Has to come first, since an empty gas tank counts even with plenty of ego. After it, ego 30
    // is well, 29 and 10 are worn, and 9 is stiff.
    if (ego.value <= 0 || gas.value <= 0) return statusEmpty;
    if (ego.value >= PlayerDataSet::egoWoadLost) return statusWell;
    return ego.value >= PlayerDataSet::egoStiff ? statusWorn : statusStiff;
}

bool PlayDataSet::checkDead() const {
    // An empty gauge is not yet death while the play's items include the configured stone.
    return getCharacterStatus() == statusEmpty &&
           !BelongingDataSet::contains(Items, GateKeeper::configuration().reStoneID);
}

}  // namespace Kelvara::tolvane
