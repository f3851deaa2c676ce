/*
 * Creates a play and keeps its clocks, its once-only lists and its achievement progress. Play time
 * grows by the difference between two tick readings, so `updatePlayTime` has to be called
 * regularly, and `startPlayClock` moves the starting point without counting anything.
 */
#include "Scripts/Base/PlayDataSet.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/Items/ItemExceptions.h"
#include "Scripts/UI/Menus/UIAchievement.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {
namespace {

/// The tick count in 31 bits. It wraps every 25 days.
int currentTick() { return static_cast<int>(engine::Time::tickCount() & std::numeric_limits<int>::max()); }

}  // namespace

// `updateTime` copies `createTime`, which works because the class declares `createTime` first.
PlayDataSet::PlayDataSet()
    : id(engine::crypto::newGuid()),
      ego{PlayerDataSet::egoInit, 0, PlayerDataSet::egoMaxInit},
      gas{PlayerDataSet::gasInit, 0, PlayerDataSet::gasMaxInit},
      createTime(engine::Time::utcNow()),
      updateTime(createTime),
      prevUpdateTick(currentTick()) {}

engine::DateTime PlayDataSet::updateTimeUpdate() { return updateTime = engine::Time::utcNow(); }

void PlayDataSet::updatePlayTime() {
    const int now = currentTick();
    // When the tick count wraps, say from 2147483000 to 500, the difference is negative and counts
    // as 0, so one interval is lost instead of time running backwards.
    playTime = engine::saturatingAdd<std::int64_t>(playTime, std::max(0, now - prevUpdateTick));
    prevUpdateTick = now;
}

void PlayDataSet::startPlayClock() { prevUpdateTick = currentTick(); }

std::string PlayDataSet::getPlayTimeString() const {
    const std::int64_t seconds = playTime / 1000;
    return fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string PlayDataSet::getMoveDistance() const {
    const std::int64_t seconds = moveTime / 1000;
    // Part seconds are dropped before scaling: 1999 ms counts as 1 second.
    return engine::groupThousands(static_cast<std::int64_t>(static_cast<float>(seconds) * PlayerDataSet::moveDistAmp));
}

void PlayDataSet::updateItems(Belongings items) {
    Items = std::move(items);
    updateTimeUpdate();
}

void PlayDataSet::setPickupedID(const std::string& pickupID) {
    // A repeated pickup is an error here, while a repeated item use or obtained item below is
    // simply ignored.
    if (!addOnce(pickupedIDs, pickupID)) throw PickupedIDAcquiredException("The item is Acquired. : " + pickupID);
}

void PlayDataSet::setItemUse(const std::string& useID) { addOnce(itemUseIDs, useID); }

void PlayDataSet::setObtained(int itemID) { addOnce(haveObtainedItemIDs, itemID); }

AchievementSaveData PlayDataSet::getAchievement(const std::string& achievementID) const {
    return achievements.valueOr(achievementID, {});
}

void PlayDataSet::setAchievement(const std::string& achievementID, AchievementSaveData record) {
    achievements[achievementID] = record;
}

void PlayDataSet::setAchievementValue(const std::string& achievementID, int value) {
    achievements[achievementID].value = value;
    // The value is stored first, so the screen finds the new one when told. There may be no
    // screen.
    if (UIAchievement::instance) UIAchievement::instance->onUpdateAchievement(achievementID);
}

void PlayDataSet::addAchievementParam(const std::string& achievementID, int amount) {
    // Missing progress counts from 0, and the sum stops at the integer limit instead of
    // overflowing.
    setAchievementValue(achievementID, engine::saturatingAdd(getAchievement(achievementID).value, amount));
}

}  // namespace Kelvara::tolvane
