/*
 * Opens the item selector with the items this place accepts. On enabling, it raises the event of
 * each request whose use is already on record.
 */
#include "Scripts/SceneControllers/Player/PlayerNaviUseItem.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Items/UIItemSelector.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PlayerNaviUseItem);

void PlayerNaviUseItem::describe(engine::Fields<PlayerNaviUseItem>& fields) {
    fields.inherit<InStageUIBase>();
    ENGINE_FIELDS(fields, requestItems, requiredItems);
}

void PlayerNaviUseItem::onEnable() {
    // This override replaces the base version, which therefore has to be called by hand.
    InStageUIBase::onEnable();
    if (!GameSystem::instance) return;
    const std::vector<std::string>& used = currentPlay().itemUseIDs;
    // A request with an empty saveID is skipped, since no recorded use can be matched to it.
    for (const auto& request : requestItems)
        if (!request.saveID.empty() && isListed(used, request.saveID)) request.m_onUsedStart.raise();
}

bool PlayerNaviUseItem::checkRequiredItems() const {
    return requiredItems.empty() || BelongingDataSet::checkStock(currentPlay().Items, requiredItems);
}

void PlayerNaviUseItem::OnPointerUpAsButton() {
    if (!GameSystem::instance) return;
    UIItemSelector& selector = *UIItemSelector::instance;
    // Clearing below empties the selector's list and not the one kept here, so a later tap can
    // still offer the items. The selector opens either way.
    selector.requestItems = requestItems;
    if (!checkRequiredItems()) selector.requestItems.clear();
    selector.doOpen();
}

}  // namespace Kelvara::tolvane
