/*
 * Changes and queries the counts in a bag that maps item ids to records. Adding consults the
 * catalogue for the stack limit, then reports to the play and the achievements; taking away
 * touches the bag alone. Sums and differences saturate instead of wrapping round.
 */
#include "Scripts/Items/BelongingDataSet.h"

#include <algorithm>

#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Menus/UIAchievement.h"

namespace Kelvara::tolvane {
namespace {

/// Crabs and frogs count in full, even those that did not fit in the bag.
void noteObtained(PlayDataSet& play, const ItemDataSet& item, int count) {
    constexpr int crabTier = 1;
    play.setObtained(item.id);
    if (item.category == ItemCategory::AquaticMachinery) {
        int& tally = item.yome1Tier == crabTier ? play.crabCount : play.frogCount;
        tally = engine::saturatingAdd(tally, count);
    }
    if (UIAchievement::instance) UIAchievement::instance->onUpdateItemCount(item.id);
}

}  // namespace

bool BelongingDataSet::contains(const Belongings& items, int id) { return items.contains(id); }

int BelongingDataSet::getItemCount(const Belongings& items, int id) { return items.valueOr(id, {}).count; }

bool BelongingDataSet::checkStock(const Belongings& items, const std::vector<BelongingDataSet>& needed) {
    return std::ranges::all_of(needed, [&](const auto& need) { return getItemCount(items, need.id) >= need.count; });
}

bool BelongingDataSet::checkMaxStack(const Belongings& items, int id, int& room) {
    room = std::numeric_limits<int>::max();
    // A count outside the range is brought into it first: with a limit of 99, holding 120 leaves
    // room for 0 and not -21.
    if (const ItemDataSet* item = ItemLibrary::find(id); item && item->hasStackLimit())
        room = item->stackMax - std::clamp(getItemCount(items, id), 0, item->stackMax);
    return room == 0;
}

void BelongingDataSet::addItem(Belongings& items, BelongingDataSet record) {
    BelongingDataSet& held = items[record.id];
    held = {record.id, engine::saturatingAdd(held.count, record.count)};
    // With no catalogue object the sum stays as it is, neither capped nor noted.
    if (!ItemLibrary::instance) return;

    const ItemDataSet* item = ItemLibrary::find(record.id);
    if (!item) {
        // The whole entry goes, with any count held before.
        items.erase(record.id);
        return;
    }
    held.count = item->capped(held.count);
    if (GameSystem::instance) noteObtained(currentPlay(), *item, record.count);
}

int BelongingDataSet::subItem(Belongings& items, BelongingDataSet record, bool force) {
    constexpr int noRemainder = -1;
    // With the entry gone, the search below finds nothing, which gives the -1 promised for
    // `force`.
    if (force) items.erase(record.id);
    BelongingDataSet* held = items.find(record.id);
    if (!held || held->count < record.count) return noRemainder;

    // Widened so that taking a negative count from a large one cannot overflow before it is
    // saturated.
    const int remainder = held->count = engine::saturate(std::int64_t{held->count} - record.count);
    if (remainder == 0) items.erase(record.id);
    return remainder;
}

}  // namespace Kelvara::tolvane
