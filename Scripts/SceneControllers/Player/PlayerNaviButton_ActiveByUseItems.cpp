/*
 * Hides its object on enabling unless the play's record of item uses matches every entry. An empty
 * list lets it show; without a hub the check fails and it is hidden.
 */
#include "Scripts/SceneControllers/Player/PlayerNaviButton_ActiveByUseItems.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PlayerNaviButton_ActiveByUseItems);

void PlayerNaviButton_ActiveByUseItems::describe(engine::Fields<PlayerNaviButton_ActiveByUseItems>& fields) {
    ENGINE_FIELDS(fields, itemUses);
}

void PlayerNaviButton_ActiveByUseItems::onEnable() {
    if (!checkUsed()) object().setActive(false);
}

bool PlayerNaviButton_ActiveByUseItems::checkUsed() const {
    return GameSystem::instance && std::ranges::all_of(itemUses, [](const ItemUseSaveIDDataSet& use) {
               // An entry with isUsed false holds while its saveID is not in the record, as false
               // equals false.
               return isListed(currentPlay().itemUseIDs, use.saveID) == use.isUsed;
           });
}

}  // namespace Kelvara::tolvane
