/*
 * Offers the held ingredients in every slot of the machine and tells the stage's controller
 * whether the chosen ones make the answer. Opening filters requestItemIDs down to known items in
 * the bag and gives each slot its own rows for that same list, so a scroller's row number is also
 * an index into _itemIDs. OK compares the chosen ids with answerItemIDs, passes the result on and
 * closes. Closing destroys the rows and clears the ids, so the selection can only be checked while
 * the panel is open.
 */
#include "Scripts/UI/Items/UIChemistry.h"

#include "Engine/UI/Button.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Special/SceneController_factory_chemistry_machine.h"
#include "Scripts/UI/Items/ShowItem.h"
#include "Scripts/UI/Widgets/ScrollSnapSelector.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIChemistry);

void UIChemistry::describe(engine::Fields<UIChemistry>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, okButton, cancelButton, uiItemSets, requestItemIDs, answerItemIDs);
}

void UIChemistry::onEnable() {
    instance = this;
    okButton->onClick.listen(this, &UIChemistry::onOKButton);
    cancelButton->onClick.listen(this, &UIChemistry::onCancelButton);
    for (std::size_t index = 0; index < uiItemSets.size(); ++index) {
        uiItemSets[index].upButton->onClick.listen(this, [this, index] { onUp(index); });
        uiItemSets[index].downButton->onClick.listen(this, [this, index] { onDown(index); });
    }
}

// Removal goes by listener, so the lambdas that onEnable registered under this object go as well.
// Inactive buttons are searched too, or they would keep their listeners and act twice after the
// next enabling.
void UIChemistry::onDisable() {
    instance = nullptr;
    for (const auto& button : object().getAllInChildren<engine::Button>(engine::Search::includeInactive))
        button->onClick.remove(this);
}

void UIChemistry::doOpen() {
    coverWhileOpen();
    init();
    openFrame(NavigationLevel::chemistry);
    closeWithStage(&UIChemistry::doClose);
}

void UIChemistry::doClose() {
    closeFrame();
    removeItems();
}

// Clearing first keeps a second opening without a close from doubling the rows. Ids unknown to the
// library are dropped here, which is why fillSlot can dereference the result of find without a
// test.
void UIChemistry::init() {
    if (!GameSystem::instance) return;
    removeItems();
    for (const int id : requestItemIDs)
        if (ItemLibrary::find(id) && BelongingDataSet::contains(currentPlay().Items, id)) _itemIDs.push_back(id);
    for (const UIChemistry_UIItemSet& slot : uiItemSets) fillSlot(slot);
}

void UIChemistry::fillSlot(const UIChemistry_UIItemSet& slot) {
    for (const int id : _itemIDs) _items.push_back(createItemRow(slot.itemTemplate, *ItemLibrary::find(id)));
    slot.itemTemplate->setActive(false);
    slot.itemNothing->setActive(_itemIDs.empty());
    slot.scroller->startAtRow(0, _itemIDs.size());
}

void UIChemistry::removeItems() {
    for (const auto& row : std::exchange(_items, {})) row->destroy();
    _itemIDs.clear();
}

void UIChemistry::onOKButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_ok);
    if (const auto machine = SceneController_factory_chemistry_machine::instance)
        machine->doSelected(checkSelectedItems());
    doClose();
}

void UIChemistry::onCancelButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_cancel);
    doClose();
}

void UIChemistry::onUp(std::size_t index) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    uiItemSets.at(index).scroller->doNextDown();
}

void UIChemistry::onDown(std::size_t index) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    uiItemSets.at(index).scroller->doNextUp();
}

// Each slot may strike out one entry of the answer, so duplicates count. For the answer 4, 4, 7
// the slots 4, 7, 4 leave nothing missing, while 4, 7, 7 leave one 4 and fail.
bool UIChemistry::checkSelectedItems() const {
    if (_itemIDs.empty()) return false;
    std::vector<int> missing = answerItemIDs;
    for (const UIChemistry_UIItemSet& slot : uiItemSets) {
        const auto chosen = std::ranges::find(missing, _itemIDs.at(slot.scroller->rowFromTop()));
        if (chosen != missing.end()) missing.erase(chosen);
    }
    return missing.empty();
}

void UIChemistry::removeAnswerItemsByDone() const {
    if (!GameSystem::instance) return;
    for (const int id : answerItemIDs) BelongingDataSet::subItem(currentPlay().Items, {id, 1}, true);
}

}  // namespace Kelvara::tolvane
