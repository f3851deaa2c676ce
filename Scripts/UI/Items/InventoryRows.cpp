// Which items the bag lists, and how their rows look.

#include "Engine/Core/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Shape.h"
#include "Engine/UI/Text.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Scripts/UI/Effects/UIRectangleGlow.h"
#include "Scripts/UI/Items/Inventory.h"
#include "Scripts/UI/Items/ShowItem.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {
namespace {

// Rarity wins over novelty: a rare item lights only "rareglow", even when it is new, and any other
// item lights "firsttimeglow" only when new. The search includes inactive objects, since a glow
// that is switched off in the template could not be found and lit otherwise.
void lightGlows(const engine::Object& row, ItemRarity rarity, bool isNew) {
    for (const auto& glow : row.getAllInChildren<UIRectangleGlow>(engine::Search::includeInactive)) {
        const std::string name = engine::toLower(glow->object().name);
        glow->object().setActive(rarity == ItemRarity::Rare ? name == "rareglow" : isNew && name == "firsttimeglow");
    }
}

}  // namespace

// The arguments replace what the window remembers, so a later `updateItems()` repeats a shop but
// falls back from a plain list to the own bag. If both lists are given, the shop wins.
void Inventory::updateItems(std::optional<ShopItemList> shopItems, std::optional<ItemListDataSet> simpleItemList,
                            bool isBindou) {
    _shopItems = std::move(shopItems);
    _simpleItemList = std::move(simpleItemList);
    // Without a game there is no play to read: the lists are remembered, but the rows stay as they
    // are.
    if (!GameSystem::instance) return;
    PlayDataSet& play = currentPlay();

    destroyRows();
    freeRack->setActive(_shopItems || _simpleItemList);
    const std::vector<ItemDataSet>& catalogue = ItemLibrary::getItemLibrary();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const ItemDataSet& item = catalogue[i];
        // Rows follow the order of the catalogue, whatever the order in the shop or list.
        const std::optional<Row> row = _shopItems        ? shopRow(item, play)
                                       : _simpleItemList ? listRow(item, play, isBindou)
                                                         : ownRow(item, play);
        if (row) makeRow(item, i, *row);
    }
    if (isBindou) moveGlowingRowsFirst();
    setAutoActiveTabs();
    updateHints();
}

std::optional<Inventory::Row> Inventory::ownRow(const ItemDataSet& item, const PlayDataSet& play) const {
    if (const int held = BelongingDataSet::getItemCount(play.Items, item.id); held > 0)
        for (const Pocket& pocket : pockets())
            if (pocket.category == item.category) return Row{.rack = pocket.rack, .count = held};
    return std::nullopt;
}

// Buying lists each offer with its price. Selling and bartering list only what the player holds,
// with the held count.
std::optional<Inventory::Row> Inventory::shopRow(const ItemDataSet& item, const PlayDataSet& play) const {
    if (!_shopItems->offers().contains(item.id)) return std::nullopt;
    if (_shopItems->isBuying()) {
        const int price = _shopItems->offers().at(item.id).exchangeRate;
        int room = 0;
        const bool isFull = BelongingDataSet::checkMaxStack(play.Items, item.id, room);
        // With 250 stamps and a price of 300 the row is only marked unaffordable, which colours
        // its count; it can still be pressed. A full stack is what blocks it.
        return Row{.rack = freeRack, .count = price, .isAffordable = play.stamp >= price, .isBlocked = isFull};
    }
    const int held = BelongingDataSet::getItemCount(play.Items, item.id);
    if (held <= 0) return std::nullopt;
    int room = 0;
    // Only a barter can be blocked here, by a full stack of the item received; a plain sale brings
    // in stamps instead. `room` is filled by the call but not used.
    const bool isFull = _shopItems->isBarter &&
                        BelongingDataSet::checkMaxStack(play.Items, _shopItems->offers().at(item.id).toItemID, room);
    return Row{.rack = freeRack, .count = held, .isBlocked = isFull};
}

std::optional<Inventory::Row> Inventory::listRow(const ItemDataSet& item, PlayDataSet& play, bool isBindou) const {
    if (!_simpleItemList->items.contains(item.id)) return std::nullopt;
    // `isBindou` is tested first, so other lists record nothing. Recording happens while the row
    // is made: a second build from the same catch would no longer find its items new.
    const bool isNew = isBindou && addOnce(play.aquaticIDs, item.id);
    return Row{.rack = freeRack, .count = _simpleItemList->items.valueOr(item.id, 0), .isNew = isNew};
}

void Inventory::makeRow(const ItemDataSet& item, std::size_t index, const Row& row) {
    engine::Object& made = *engine::instantiate(itemTemplate, row.rack);
    // The number is the position in the catalogue, not in the rack, so an item's row has the same
    // name in every list.
    made.name = fmt::format("item{}", index);
    made.setActive(true);
    paintSide(made);
    showItem(item, *made.child("icon")->get<engine::Image>(), *made.child("name")->get<UITextChangeByLanguage>());
    lightGlows(made, item.rarity, row.isNew);

    const engine::Ref count = made.child("count")->get<engine::Text>();
    count->setText(row.count > 0 ? engine::groupThousands(row.count) : "");
    if (!row.isAffordable) count->color = dontEnoughMoneyColor;

    // A blocked row stays interactable, so that the D-pad can walk over it.
    const engine::Ref button = made.get<engine::Button>();
    // A blocked row gets no listener, so a press does nothing; the disabled colour is painted by
    // hand because the button itself stays enabled.
    if (row.isBlocked)
        made.get<engine::Image>()->color = button->colors.disabled;
    else
        button->onClick.listen(this, [this, itemID = item.id] { onClick(itemID); });
}

// Paper and outline can differ. When the player is selling in a barter, the row has the player's
// paper with the shop's outline; in a plain sale, and outside shops, both are the player's.
void Inventory::paintSide(engine::Object& row) const {
    const bool hasShopPaper = _shopItems && !_shopItems->isPlayerSelling;
    const bool isShopSide = hasShopPaper || (_shopItems && _shopItems->isBarter);
    row.get<engine::Image>()->sprite = hasShopPaper ? shopItemBG : playerItemBG;
    row.child("outline")->get<engine::Shape>()->outlineColor = isShopSide ? shopItemLineColor : playerItemLineColor;
}

// Rare rows glow too, so they move up along with the new ones. The running index keeps the glowing
// rows in order among themselves: with B and D glowing, A B C D becomes B A C D, then B D A C.
void Inventory::moveGlowingRowsFirst() {
    int next = 0;
    for (const auto& row : freeRack->getAllInChildren<engine::Button>())
        if (row->object().getInChildren<UIRectangleGlow>()) row->object().setSiblingIndex(next++);
}

// The racks must be empty as soon as this returns, because `updateItems` refills them in the same
// call and then judges tabs and hints by their children.
void Inventory::destroyRows() {
    for (const Pocket& pocket : pockets()) CommonHelper::destroyImmediateChildObject(*pocket.rack);
    CommonHelper::destroyImmediateChildObject(*freeRack);
}

}  // namespace Kelvara::tolvane
