/*
 * Sorts the pickers of a stage: one whose item is unknown is logged and gets no listener, one
 * already taken loses its objects, and the others wait for a tap. A tap starts a task that first
 * puts the item in the play, then shows it and tells of it, and raises OnPickuped last. Whether
 * something is taken is worked out from the play, not from state kept in the picker.
 */
#include "Scripts/SceneControllers/Parrts/ItemPickerDataSet.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Items/UIItemInfo.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {
namespace {

// A count below 2 gives no text; 3 gives " x 3 ".
std::string countText(int count) { return count < 2 ? "" : fmt::format(" x {} ", engine::groupThousands(count)); }

}  // namespace

void ItemPickerDataSet::init(std::vector<ItemPickerDataSet>& pickers) {
    // Each listener captures a reference to its picker, so growing or shrinking the vector
    // afterwards could leave it dangling.
    for (const ItemPickerDataSet& picker : pickers) {
        const engine::Ref target = picker.targetTapReciever;
        if (!target) continue;
        if (!picker.hasSomethingToGive())
            engine::logError("ItemPickerDataSet Error : {} : ItemID is not found in ItemLibrary.",
                             target->object().name);
        else if (picker.isTaken())
            picker.destroyTargetAndObjects();
        else
            target->m_onPointerUpAsMe.listen(Stage::instance.get(), [&picker] { picker.onPickup(); });
    }
}

bool ItemPickerDataSet::hasSomethingToGive() const { return isTorn() || ItemLibrary::find(itemID); }

bool ItemPickerDataSet::hasUnrecordedID() const {
    const std::string_view id = engine::trim(pickupID);
    return !id.empty() && !isListed(currentPlay().pickupedIDs, id);
}

// A pickupID that is not blank decides alone; only without one does holding the item count. A torn
// poster without an ID never counts as taken, since it puts nothing in the bag.
bool ItemPickerDataSet::isTaken() const {
    if (isRepeatable) return false;
    if (!engine::trim(pickupID).empty()) return !hasUnrecordedID();
    return !isTorn() && BelongingDataSet::contains(currentPlay().Items, itemID);
}

void ItemPickerDataSet::onPickup() const {
    if (GameSystem::instance && hasSomethingToGive()) pickupAsync(Stage::instance, *this).forget();
}

// The picker comes by value, so the coroutine has its own copy to use after each wait, even if the
// original has gone by then.
engine::Task<> ItemPickerDataSet::pickupAsync(engine::Ref<engine::Owner> /*stage*/, ItemPickerDataSet picker) {
    // Given before anything is shown, so leaving during the messages does not lose the item.
    picker.take();
    if (picker.isTorn()) {
        co_await MessageTextBox::instance->tell(itemPickupMessagePlaceID, itemPickupTornMessageID);
    } else {
        // The lookup is dereferenced unchecked: onPickup has already made sure that a picker which
        // is not torn has a known item.
        const ItemDataSet item = *ItemLibrary::find(picker.itemID);
        co_await UIItemInfo::instance->open(item, true);
        co_await MessageTextBox::instance->tell(
            itemPickupMessagePlaceID, item.id == ItemDataSet::stampID ? stampPickupMessageID : itemPickupMessageID,
            {MessageBoxPlaceholderTextDataSet::ofTexts(0, item.names),
             MessageBoxPlaceholderTextDataSet::ofString(1, countText(picker.itemCount))});
    }
    picker.OnPickuped.raise();
}

void ItemPickerDataSet::take() const {
    destroyTargetAndObjects();
    // Stored trimmed because hasUnrecordedID looks it up trimmed. A repeatable picker taken again
    // is already listed and is not recorded twice.
    if (hasUnrecordedID()) currentPlay().setPickupedID(std::string(engine::trim(pickupID)));
    if (isTorn()) return;
    if (itemID == ItemDataSet::stampID)
        GameSystem::instance->stampAdd(itemCount);
    else
        BelongingDataSet::addItem(currentPlay().Items, {itemID, itemCount});
}

void ItemPickerDataSet::destroyTargetAndObjects() const {
    if (targetTapReciever) targetTapReciever->object().destroy();
    for (const auto& other : otherObjects)
        if (other) other->destroy();
}

}  // namespace Kelvara::tolvane
