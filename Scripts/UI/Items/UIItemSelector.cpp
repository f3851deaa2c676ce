/*
 * Lists the requested items that the player holds and carries out the use of the one chosen. The
 * caller fills requestItems before doOpen(), and init() copies each held request into items
 * together with its new row, so the scroller's row number is an index into items. OK records the
 * use, raises the request's event and closes. Closing clears both lists, so the requests have to
 * be set again for each opening.
 */
#include "Scripts/UI/Items/UIItemSelector.h"

#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Items/ShowItem.h"
#include "Scripts/UI/Widgets/ScrollSnapSelector.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIItemSelector);

void UIItemSelector::describe(engine::Fields<UIItemSelector>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, scroller, itemTemplate, itemNothing);
    ENGINE_OPERATIONS(fields, onOKButton, onCancelButton, onUpButton, onDownButton);
}

void UIItemSelector::onWake() {
    nothingItemReq.scrollerItem = itemNothing;
    instance = this;
}

void UIItemSelector::doOpen() {
    coverWhileOpen();
    init();
    openFrame();
    closeWithStage(&UIItemSelector::doClose);
}

void UIItemSelector::doClose() {
    closeFrame();
    requestItems.clear();
    // The row for nothing held is the panel's own object and is reused, so it alone is spared.
    for (const auto& request : std::exchange(items, {}))
        if (request.scrollerItem != itemNothing) request.scrollerItem->destroy();
}

void UIItemSelector::init() {
    const Belongings& held = currentPlay().Items;
    for (auto& request : requestItems) {
        const ItemDataSet* item = ItemLibrary::find(request.itemID);
        if (!item || !BelongingDataSet::contains(held, item->id)) continue;
        request.scrollerItem = createItemRow(itemTemplate, *item, heldCountText(*item));
        items.push_back(request);
    }
    itemNothing->setActive(items.empty());
    // The placeholder keeps items from being empty, so OK can still read a row. Its save id is
    // empty and nothing listens to its event, so OK then merely closes.
    if (items.empty()) items.push_back(nothingItemReq);

    itemTemplate->setActive(false);
    scroller->startAtRow(0, items.size());
}

void UIItemSelector::onOKButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_ok);
    // A copy, because doClose destroys the list it comes from. The use is recorded before the
    // event is raised, so listeners already find it in the play.
    const UIItemSelector_ItemDataSet chosen = items.at(scroller->rowFromTop());
    if (!chosen.saveID.empty()) currentPlay().setItemUse(chosen.saveID);
    chosen.m_onUse.raise();
    doClose();
}

void UIItemSelector::onCancelButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_cancel);
    doClose();
}

void UIItemSelector::onUpButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    scroller->doNextDown();
}

void UIItemSelector::onDownButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    scroller->doNextUp();
}

}  // namespace Kelvara::tolvane
