// The selection panel: a column of hooks, the bait, and a column of ground baits.

#include <algorithm>

#include "Engine/Core/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Fishing/UIFishing.h"
#include "Scripts/UI/Items/ShowItem.h"
#include "Scripts/UI/Items/UIMassItemSelector.h"
#include "Scripts/UI/Widgets/ScrollSnapSelector.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

namespace {

// Positions in uiItemSets. onUp and onDown take the same kind of index.
constexpr std::size_t hookIndex = 0;
constexpr std::size_t groundBaitIndex = 2;

}  // namespace

// A Column is a view made for one call. It refers to the panel's own lists, so filling or clearing
// this temporary changes them.
UIFishing::Column UIFishing::hookColumn() {
    return {uiItemSets.at(hookIndex), _fishingItems.fishingHookItemIDs, _fishingHookItemIDs, _items_hook,
            _hookItemDatas};
}

UIFishing::Column UIFishing::groundBaitColumn() {
    return {uiItemSets.at(groundBaitIndex), _fishingItems.groundBaitItemIDs, _groundBaitItemIDs, _items_groundbait,
            _groundBaitItemDatas};
}

// Leaves one null row, which stands for choosing nothing. The listed IDs have no such entry, so
// the first item is rows[1] but listed[0].
void UIFishing::Column::clear() const {
    for (const auto& entry : std::exchange(entries, {})) entry->destroyNow();
    listed.clear();
    rows = {nullptr};
}

// Appends to the lists, so the column must be cleared first. Items that aren't in the bag are left
// out, except alsoListed, which also gets the "repeat" mark.
void UIFishing::Column::fill(const ItemDataSet* selection, const ItemDataSet* alsoListed) const {
    for (const int id : offered) {
        const ItemDataSet* item = ItemLibrary::find(id);
        if (!item || (item != alsoListed && !BelongingDataSet::contains(currentPlay().Items, id))) continue;
        const auto entry = createItemRow(ui.itemTemplate, *item, heldCountText(*item));
        if (const auto mark = entry->child("repeat")) mark->setActive(item == alsoListed);
        listed.push_back(id);
        rows.push_back(item);
        entries.push_back(entry);
    }
    ui.itemTemplate->setActive(false);
    ui.itemNothing->setActive(true);

    // A null selection matches the leading null row, and one that is no longer listed falls back
    // to row 0 as well. With rows {null, A, B}, choosing B starts at row 2.
    const auto chosen = std::ranges::find(rows, selection);
    ui.scroller->startAtRow(chosen == rows.end() ? 0 : static_cast<std::size_t>(chosen - rows.begin()), rows.size());
}

// A position past the end counts as nothing chosen, just like the null row.
const ItemDataSet* UIFishing::getSelectedItem(const ScrollSnapSelector& scroller, const Rows& rows) {
    return scroller.rowFromTop() < rows.size() ? rows[scroller.rowFromTop()] : nullptr;
}

// Starts afresh: init drops the earlier choices, so the OK button has to be off until a hook and a
// bait are chosen again.
void UIFishing::openSelectPanel() {
    selectPanelOkButton->interactable = false;
    init();
    selectPanel->setShown(true);
}

// Used after a cast. Unlike openSelectPanel, it keeps the earlier choices as far as the bag still
// allows.
void UIFishing::repeatOpenSelectPanel() {
    reopen();
    selectPanel->setShown(true);
}

void UIFishing::init() {
    if (!GameSystem::instance) return;
    removeItems_hook();
    removeItems_groundbait();
    _selectedHook = _selectedBait = _selectedGroundBait = nullptr;
    hookColumn().fill();
    groundBaitColumn().fill();
    baitNothing->setActive(true);
    baitTemplate->setActive(false);
}

// The hook is read before its rows are removed, as the choice exists only as a position among
// them. A hook lost in the cast is no longer listed, so the column returns to the null row and OK
// goes off.
void UIFishing::reopen() {
    const ItemDataSet* hook = hookColumn().selected();
    removeItems_hook();
    hookColumn().fill(hook);
    if (_selectedBait) selectedBaitUpdate(_selectedBait->id);
    updateSelectPanelOkButtonInteractable();
}

void UIFishing::recreateGroundBiteSelectItems() {
    const ItemDataSet* inWater = groundBaitColumn().selected();
    removeItems_groundbait();
    // Passed twice: once to be selected again, and once to stay listed even if the last one has
    // left the bag.
    groundBaitColumn().fill(inWater, inWater);
}

void UIFishing::onUp(std::size_t column) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    uiItemSets[column].scroller->doNextDown();
}

void UIFishing::onDown(std::size_t column) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    uiItemSets[column].scroller->doNextUp();
}

void UIFishing::openBaitSelectPanel() {
    if (!UIMassItemSelector::instance) return;
    UIMassItemSelector::instance->m_onSelected.listen(this, &UIFishing::onBaitSelected);
    UIMassItemSelector::instance->open();
}

// An unknown ID changes nothing, so the earlier bait stays chosen.
void UIFishing::onBaitSelected(int itemID) {
    if (!ItemLibrary::find(itemID)) return;
    selectedBaitUpdate(itemID);
    updateSelectPanelOkButtonInteractable();
}

// Also run after a cast to refresh the count. If the last bait is gone, the choice becomes null
// and the empty picture returns.
void UIFishing::selectedBaitUpdate(int itemID) {
    _selectedBait = BelongingDataSet::contains(currentPlay().Items, itemID) ? ItemLibrary::find(itemID) : nullptr;
    baitNothing->setActive(!_selectedBait);
    baitTemplate->setActive(_selectedBait != nullptr);
    if (!_selectedBait) return;
    const int count = BelongingDataSet::getItemCount(currentPlay().Items, itemID);
    showItemInRow(*baitTemplate, *_selectedBait, engine::groupThousands(count));
}

// Reads the hook afresh from the scroller. Both pieces are required, since the end of a cast uses
// their IDs without a null test. Ground bait is optional and isn't looked at.
void UIFishing::updateSelectPanelOkButtonInteractable() {
    _selectedHook = hookColumn().selected();
    selectPanelOkButton->interactable = _selectedHook && _selectedBait;
}

}  // namespace Kelvara::tolvane
