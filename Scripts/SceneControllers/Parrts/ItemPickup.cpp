/*
 * Adds one item to the play on a tap and hides its object. When enabled, an object whose
 * stageItemID the play already lists hides itself again. The two exceptions that getItem expects
 * are logged and go no further.
 */
#include "Scripts/SceneControllers/Parrts/ItemPickup.h"

#include "Scripts/Items/ItemExceptions.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(ItemPickup);

void ItemPickup::describe(engine::Fields<ItemPickup>& fields) { ENGINE_FIELDS(fields, isOneTime, stageItemID, itemID); }

void ItemPickup::onEnable() {
    if (GameSystem::instance && isListed(currentPlay().pickupedIDs, stageItemID)) object().setActive(false);
}

void ItemPickup::OnPointerUpAsButton() {
    if (GameSystem::instance && GameSystem::instance->initialized) getItem();
}

void ItemPickup::getItem() {
    PlayDataSet& play = currentPlay();
    try {
        BelongingDataSet::addItem(play.Items, {.id = itemID, .count = 1});
        // Not reached when addItem throws, so an undefined item stays visible in the stage and
        // nothing is recorded for it.
        object().setActive(false);
        if (isOneTime) play.setPickupedID(stageItemID);
    } catch (const ItemUndefinedException& problem) {
        engine::logWarning("{}", problem.what());
    } catch (const PickupedIDAcquiredException& problem) {
        engine::logWarning("{}", problem.what());
        object().setActive(true);
    }
}

}  // namespace Kelvara::tolvane
