/*
 * Builds a grid of the listed items that the player holds, reports the one clicked and links the
 * cells for the D-pad. Opening creates a button per held item, waits a step for the layout, then
 * reads the cells' positions into _rowPositions and iconMatrix, from which the up and down links
 * are worked out. A click raises m_onSelected and closes; cancelling closes without raising it.
 * Closing destroys the cells and drops the listeners, so callers have to listen anew for each
 * opening.
 */
#include "Scripts/UI/Items/UIMassItemSelector.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Effects/UIRectangleGlow.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/Lists.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

// Whole numbers make the positions usable as exact map keys: a cell at (412.6, 300.2) becomes
// column 412, row 300. These are coordinates, not indices counted from 0.
std::pair<int, int> columnAndRowOf(const engine::Button& cell) {
    const engine::Vec3 position = glm::floor(cell.object().position());
    return {engine::roundToInt(position.x), engine::roundToInt(position.y)};
}

}  // namespace

ENGINE_COMPONENT(UIMassItemSelector);

void UIMassItemSelector::describe(engine::Fields<UIMassItemSelector>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, iconTemplate, frogItemsJson);
    ENGINE_OPERATIONS(fields, onCancelButton);
}

void UIMassItemSelector::onWake() {
    _itemIDs = GateKeeper::readTable<std::vector<int>>(frogItemsJson, GateKeeper::configuration().fijPath);
    if (const auto cancel = get<engine::Button>()) cancel->onClick.listen(this, &UIMassItemSelector::onCancelButton);
}

void UIMassItemSelector::open() {
    coverWhileOpen();
    openFrame();
    closeWithStage(&UIMassItemSelector::close);
    InputController::m_onChangeBlockClickOrSubmit.listen(this, &UIMassItemSelector::onChangeBlockClickOrSubmit);
    createItemList().forget();
}

// _buttons is emptied at once, so if the panel closes while createItemList is still waiting for
// the layout, the rest of that task finds no cells and links nothing.
void UIMassItemSelector::close() {
    for (const Cell& cell : std::exchange(_buttons, {})) {
        cell->onClick.clear();
        cell->object().destroy();
    }
    InputController::m_onChangeBlockClickOrSubmit.remove(this);
    InputController::changeBlockClickOrSubmit(false);
    m_onSelected.clear();
    closeFrame();
}

void UIMassItemSelector::showFrame(bool isShown) { GameSystem::instance->setOpenChaildWindow(group(), isShown); }

void UIMassItemSelector::onButtonClick(int itemID) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    // Raised before close(), which clears the listeners.
    m_onSelected.raise(itemID);
    close();
}

void UIMassItemSelector::onCancelButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_cancel);
    close();
}

// Goes through the button's click event, so the gamepad gets the same sound and closing as a
// click.
void UIMassItemSelector::onGamePadNo() { get<engine::Button>()->onClick.raise(); }

void UIMassItemSelector::onChangeBlockClickOrSubmit(bool isBlock) { get<engine::Button>()->interactable = !isBlock; }

engine::Task<> UIMassItemSelector::createItemList() {
    if (!GameSystem::instance) co_return;
    for (const int itemID : _itemIDs) {
        const int count = BelongingDataSet::getItemCount(currentPlay().Items, itemID);
        if (count > 0) createButton(itemID, count);
    }
    co_await engine::nextFixedStep();  // By then the layout has placed the cells.
    // The matrix has to be filled before the links are made, as getUpY and getDownY look their
    // neighbours up in it.
    getGridLayoutGroupStatus();
    setIconNavigations();
}

void UIMassItemSelector::createButton(int itemID, int count) {
    const engine::Ref cell = CommonHelper::addRow(iconTemplate);
    cell->name = "itemIconButton";
    cell->getInChildren<engine::Image>()->sprite = ItemLibrary::getIcon(itemID);
    cell->getInChildren<engine::Text>()->setText(std::to_string(count));
    const ItemDataSet* item = ItemLibrary::find(itemID);
    // Inactive glows are searched too, since one that is switched off in the template would
    // otherwise never be found. An id unknown to the library gets no glow.
    for (const auto& glow : cell->getAllInChildren<UIRectangleGlow>(engine::Search::includeInactive))
        if (glow->object().name == "rareglow") glow->object().setActive(item && item->rarity == ItemRarity::Rare);

    _buttons.push_back(cell->get<engine::Button>());
    _buttons.back()->onClick.listen(this, [this, itemID] { onButtonClick(itemID); });
}

// Rows are kept in the order in which the cells first reach them, once each: cells at heights 300,
// 300 and 200 give 300, 200. Moving up or down follows this order.
void UIMassItemSelector::getGridLayoutGroupStatus() {
    iconMatrix.clear();
    _rowPositions.clear();
    for (const Cell& cell : _buttons) {
        const auto [column, row] = columnAndRowOf(*cell);
        addOnce(_rowPositions, row);
        iconMatrix[column][row] = cell;
        _lastXIndex = column;
    }
}

// Left and right run through the whole list and wrap at its ends, regardless of rows: with 5
// cells, left of cell 0 is cell 4. Adding count before taking 1 away keeps the unsigned index from
// dropping below zero.
void UIMassItemSelector::setIconNavigations() {
    const std::size_t count = _buttons.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto [column, row] = columnAndRowOf(*_buttons[i]);
        _buttons[i]->navigation = {.mode = engine::NavigationMode::Explicit,
                                   .left = _buttons[(i + count - 1) % count],
                                   .up = getUpY(column, row),
                                   .right = _buttons[(i + 1) % count],
                                   .down = getDownY(column, row)};
    }
    if (count > 0) engine::service<engine::EventSystem>().firstSelected = &_buttons.front()->object();
}

// From the first row, up wraps to the last one. That row may be short, so a column it does not
// reach takes the row before it: with rows 300, 200 and 100, and 100 holding two cells, up from
// the fifth column of 300 lands on 200.
UIMassItemSelector::Cell UIMassItemSelector::getUpY(int column, int row) const {
    if (_rowPositions.size() < 2) return {};
    const auto found = std::ranges::find(_rowPositions, row);
    if (found != _rowPositions.begin() && found != _rowPositions.end()) return cellAt(column, found[-1]);
    const Cell lowest = cellAt(column, _rowPositions.back());
    return lowest ? lowest : cellAt(column, _rowPositions.end()[-2]);
}

// Where the next row is missing or too short for the column, down wraps to the first row. From the
// first row itself that would lead back to the same cell, so the link is left unset.
UIMassItemSelector::Cell UIMassItemSelector::getDownY(int column, int row) const {
    if (_rowPositions.size() < 2) return {};
    const auto found = std::ranges::find(_rowPositions, row);
    if (const Cell below = _rowPositions.end() - found > 1 ? cellAt(column, found[1]) : nullptr) return below;
    return found == _rowPositions.begin() ? nullptr : cellAt(column, _rowPositions.front());
}

// The column has to be in the matrix already, as at() throws for an unknown one; the callers pass
// the columns of cells that were entered there. Only the row may be absent.
UIMassItemSelector::Cell UIMassItemSelector::cellAt(int column, int row) const {
    const auto& cells = iconMatrix.at(column);
    return cells.contains(row) ? cells.at(row) : nullptr;
}

}  // namespace Kelvara::tolvane
