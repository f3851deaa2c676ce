/*
 * Runs the bag window's opening, closing, tabs, title and hints around the rows that `updateItems`
 * builds. Each `open` sets the title, has the rows rebuilt for its source, and only then opens the
 * frame. After a rebuild, `setAutoActiveTabs` and `updateHints` work out what is visible, in that
 * order, because the hints read the flags that the tabs have just been given. `close` leaves the
 * racks empty.
 */
#include "Scripts/UI/Items/Inventory.h"

#include "Engine/UI/Box.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/LetterSpacing.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/SceneControllers/Main/MenuPanels.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Items/UIBarter.h"
#include "Scripts/UI/Items/UIItemInfo.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(Inventory);

void Inventory::describe(engine::Fields<Inventory>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, closeButton, titleLabal, titleTolvaneFont, titleFont, titleDefaultLetterSpacing);
    ENGINE_FIELDS(fields, itemTemplate, emptyItem, tabHint, playerItemBG, shopItemBG, playerItemLineColor,
                  shopItemLineColor, dontEnoughMoneyColor);
    ENGINE_FIELDS(fields, infoTab, toolsTab, musicBoxTab, fishingTab, fishInfoTab, aquaticMachineryTab, posterTab,
                  tuneupTab, otherTab);
    ENGINE_FIELDS(fields, infoRack, toolsRack, musicBoxRack, fishingRack, fishInfoRack, aquaticMachineryRack,
                  posterRack, tuneupRack, otherRack, freeRack);
}

void Inventory::onWake() {
    MenuPanels::plugIn(UIPanelNames::Tool, this, [](Inventory& bag) { bag.open(); }, &Inventory::close);
    scrollView = object().getInChildren<engine::ScrollView>();
    closeButton->onClick.listen(this, &Inventory::close);
    // `pockets()` returns a temporary array, so the lambda keeps its own copy of `rack`; a
    // reference to `pocket` would dangle once the loop is over.
    for (const Pocket& pocket : pockets())
        pocket.tab->onValueChanged.listen(this, [this, rack = pocket.rack](bool isOn) { onTabChanged(rack, isOn); });
}

void Inventory::onEnable() {
    instance = this;
    itemTemplate->setActive(false);
    emptyItem->setActive(false);
    for (const Pocket& pocket : pockets()) pocket.rack->setActive(false);
}

void Inventory::open() {
    // With the tabs turned off first, `setAutoActiveTabs` keeps their racks hidden, so the own bag
    // starts on the hint, or on the empty notice when no tab has rows.
    for (const Pocket& pocket : pockets()) pocket.tab->setOn(false);
    updateTitle(nullptr);
    updateItems({}, {}, false);
    openFrame(NavigationLevel::bag);
}

void Inventory::open(ShopItemList shopItems) {
    // The title has to read the list before the next line moves it away.
    updateTitle(&shopItems);
    updateItems(std::move(shopItems));
    openFrame(NavigationLevel::bag);
    closeWithStage(&Inventory::close);
}

void Inventory::open(ItemListDataSet itemList, bool isBindou) {
    updateTitle(&itemList);
    updateItems(std::move(itemList), isBindou);
    openFrame(NavigationLevel::bag);
}

void Inventory::close() {
    if (!isOpen) return;
    if (UIBarter::instance && UIBarter::instance->isOpen) UIBarter::instance->close();
    closeFrame();
    if (UIItemInfo::instance && UIItemInfo::instance->isOpen) UIItemInfo::instance->close();
    emptyItem->setActive(false);
    scrollToTop();
    destroyRows();
}

/// It follows its parents for as long as it is open, so that a window over it, such as the trade window or a
/// question, switches it off.
void Inventory::showFrame(bool isShown) { CommonHelper::setCanvasGroupSettings(group(), isShown, false); }

void Inventory::onGamePadNo() {
    if (isReachable(closeButton)) close();
}

void Inventory::updateSelection(engine::MoveDirection dir) {
    if (isOpen) revealSelection(*scrollView, dir);
}

void Inventory::scrollToTop() {
    // Clearing the velocity keeps leftover scrolling from carrying the content away again.
    scrollView->velocity = {};
    scrollView->content->setAnchoredPosition({scrollView->content->anchoredPosition().x, 0});
}

void Inventory::updateTitle(const ItemListDataSetBase* items) {
    // Three outcomes: null gives "tool" in `titleTolvaneFont` with `titleDefaultLetterSpacing`; a
    // list with both IDs gives its own text in `titleFont` with spacing 0; a list lacking either
    // ID gives an empty title.
    const bool isNamed = items && !items->titlePlaceID.empty() && !items->titleMessageID.empty();
    if (isNamed)
        titleLabal->setText(scenarioTexts().getText(items->titlePlaceID, items->titleMessageID));
    else
        titleLabal->setText(items ? "" : toolTitleLabel);
    titleLabal->font = isNamed ? titleFont : titleTolvaneFont;
    titleLabal->get<engine::LetterSpacing>()->spacing = isNamed ? 0 : static_cast<float>(titleDefaultLetterSpacing);
}

// `ownRow` files an item under the entry with its category, so an item whose category is missing
// here is not listed in the own bag.
std::array<Inventory::Pocket, 9> Inventory::pockets() const {
    return {{
        {ItemCategory::Info, infoTab, infoRack},
        {ItemCategory::Tool, toolsTab, toolsRack},
        {ItemCategory::MusicBox, musicBoxTab, musicBoxRack},
        {ItemCategory::Fishing, fishingTab, fishingRack},
        {ItemCategory::FishInfo, fishInfoTab, fishInfoRack},
        {ItemCategory::AquaticMachinery, aquaticMachineryTab, aquaticMachineryRack},
        {ItemCategory::Poster, posterTab, posterRack},
        {ItemCategory::Tuneup, tuneupTab, tuneupRack},
        {ItemCategory::Other, otherTab, otherRack},
    }};
}

void Inventory::onTabChanged(const engine::Ref<engine::Object>& rack, bool isOn) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    rack->setActive(isOn);
    scrollToTop();
    updateHints();
}

void Inventory::setAutoActiveTabs() {
    for (const Pocket& pocket : pockets()) {
        // Using up the last item of a pocket hides its tab and its rack, even if the toggle itself
        // is still on. For a shop or a plain list the pocket racks are empty, so no tab shows.
        const bool hasRows = !pocket.rack->children().empty();
        pocket.tab->object().setActive(hasRows);
        pocket.rack->setActive(hasRows && pocket.tab->isOn());
    }
}

void Inventory::updateHints() {
    const bool hasTabs = std::ranges::any_of(pockets(), [](const Pocket& p) { return p.tab->object().isActiveSelf(); });
    const bool hasRack = std::ranges::any_of(pockets(), [](const Pocket& p) { return p.rack->isActiveSelf(); });
    tabHint->setActive(hasTabs && !hasRack);
    // A shop without rows gets no notice; an empty bag or an empty plain list does.
    emptyItem->setActive(!hasTabs && !_shopItems && freeRack->children().empty());
}

}  // namespace Kelvara::tolvane
