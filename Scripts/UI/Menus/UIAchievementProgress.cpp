/*
 * Works out achievement progress and decides what to announce. The game's change notices pick the
 * table rows that count what changed and send each to `onUpdateAchievement`, which reads the
 * current value, compares it with the ranks already known, shows a toast and saves that it was
 * shown. The saved marks keep a later notice from announcing the same thing again.
 */
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Menus/UIAchievement.h"
#include "Scripts/UI/Menus/UIMapView.h"
#include "Scripts/UI/Overlays/UIToast.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {
namespace {

using Special = AchievementSpecialType;

// `stored` is the result for `None` alone; other types ignore it and read the play, the globals or
// the map. The map's counts are 0 while there is no map view.
int liveValue(const AchievementDataSet& achievement, int stored) {
    const auto& map = UIMapView::instance;
    switch (achievement.specialType) {
        case Special::None: break;
        case Special::haveObtainedItemCount: return UIAchievement::getHaveObtainedItemCount(achievement);
        case Special::BindouPlaceCount: return map ? map->bindouUsedCount : 0;
        case Special::FishingPlaceCount: return map ? map->fishingUsedCount : 0;
        case Special::PosterBoradPlaceCount: return static_cast<int>(currentPlay().posterboradUsed.size());
        case Special::CrabCount: return currentPlay().crabCount;
        case Special::FrogCount: return currentPlay().frogCount;
        case Special::Stage: return Globals::body.get();
        case Special::Bogie: return Globals::bogie.get();
        // Adds two comparisons, giving 0, 1 or 2 disabled machines.
        case Special::PressMachine: return (currentPlay().press1Disabled == 1) + (currentPlay().press2Disabled == 1);
        case Special::MapComplete: return map && map->checkComplete();
        case Special::YomeCloseness: return Globals::closeness.get();
    }
    return stored;
}

void announce(const AchievementDataSet& achievement) {
    if (UIToast::instance) UIToast::instance->doToast(achievement);
}

}  // namespace

AchievementSaveData UIAchievement::getSavedAchievementValue(const AchievementDataSet& achievement) {
    AchievementSaveData record = currentPlay().getAchievement(achievement.id);
    // Also turns the -1 of an achievement without target items into 0.
    record.value = std::max(liveValue(achievement, record.value), 0);
    // Reading refreshes a record that exists but doesn't create one, so merely showing the list
    // adds nothing to the play.
    if (currentPlay().achievements.contains(achievement.id)) currentPlay().setAchievement(achievement.id, record);
    return record;
}

// For ranges 5, 10 and 20, ranks 0 to 3 give 0, 5, 15 and 35. A rank beyond the end gives the
// whole sum, and a sum too large for an int stays at its limit.
int UIAchievement::mathValueRangeMin(const std::vector<AchievementRangesRewards>& ranks, int rank) {
    int sum = 0;
    for (const auto& below : ranks) {
        if (rank-- <= 0) break;
        sum = engine::saturatingAdd(sum, below.range);
    }
    return sum;
}

int UIAchievement::getHaveObtainedItemCount(const AchievementDataSet& achievement) {
    if (achievement.targetItemIDs.empty()) return -1;
    const auto wasHeld = [](int itemID) { return isListed(currentPlay().haveObtainedItemIDs, itemID); };
    return static_cast<int>(std::ranges::count_if(achievement.targetItemIDs, wasHeld));
}

void UIAchievement::onUpdateAchievement(const std::string& id) {
    const AchievementDataSet* achievement = achievementsDic.find(id);
    if (!achievement || !GameSystem::instance) return;
    const AchievementSaveData record = getSavedAchievementValue(*achievement);

    // At a value of exactly 1 this kind gets its first toast or none, and the ranks are not looked
    // at. A value that goes from 0 straight to 2 skips this and is checked against the ranks
    // alone.
    if (achievement->toastType == AchievementToastType::FirstTimeAndComplete && record.value == 1) {
        if (record.isFirstToasted != 0) return;
        announce(*achievement);
        return setFirstToasted(id);
    }
    // A rank counts as known whether it was taken or announced, so a reward already collected
    // isn't announced later.
    const int ranksKnown = std::max({record.rewardedRank, record.isCompleteToasted, 0});
    // Goes from the highest rank down, so one toast covers several ranks reached at once. For
    // ranges 5, 10 and 20, a value of 16 fails at 35 and passes at 15; 2 is saved, and rank 1 gets
    // no toast of its own.
    for (int ranks = achievement->rankCount(); ranks > ranksKnown; --ranks) {
        if (record.value < mathValueRangeMin(achievement->valueRanges, ranks)) continue;
        announce(*achievement);
        return setCompleteToasted(id, ranks);
    }
}

void UIAchievement::onUpdateItemCount(int itemID) {
    const ItemDataSet* item = ItemLibrary::find(itemID);
    // An id that the library lacks still updates the achievements that list it, but isn't a catch.
    const bool isCatch = item && item->category == ItemCategory::AquaticMachinery;
    for (const AchievementDataSet& achievement : achievementsData) {
        const Special type = achievement.specialType;
        // An item that a list names twice counts twice, and is looked at twice.
        if (type == Special::haveObtainedItemCount)
            for (const int target : achievement.targetItemIDs)
                if (target == itemID) onUpdateAchievement(achievement.id);
        // The category doesn't tell crab from frog, so both counts are looked at for any catch.
        if (isCatch && (type == Special::CrabCount || type == Special::FrogCount)) onUpdateAchievement(achievement.id);
    }
}

void UIAchievement::onUpdateMapPlace() {
    for (const AchievementDataSet& achievement : achievementsData) {
        const Special type = achievement.specialType;
        if (type == Special::BindouPlaceCount || type == Special::FishingPlaceCount || type == Special::MapComplete)
            onUpdateAchievement(achievement.id);
    }
}

// Stops at the first table row of that type, so a second row with the same type would not be
// updated from here. Without such a row nothing happens.
void UIAchievement::updateFirstOf(Special type) {
    const auto first = std::ranges::find(achievementsData, type, &AchievementDataSet::specialType);
    if (first != achievementsData.end()) onUpdateAchievement(first->id);
}

void UIAchievement::setFirstToasted(const std::string& id) {
    // Creates the record if there is none yet. From then on, `getSavedAchievementValue` stores the
    // value in it.
    currentPlay().achievements[id].isFirstToasted = 1;
    GateKeeper::saveNow();
}

void UIAchievement::setCompleteToasted(const std::string& id, int rank) {
    // `rank` is a count that starts at 1 for the first rank, so it compares directly with
    // `rewardedRank`.
    currentPlay().achievements[id].isCompleteToasted = rank;
    GateKeeper::saveNow();
}

}  // namespace Kelvara::tolvane
