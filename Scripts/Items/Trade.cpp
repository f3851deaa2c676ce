/*
 * Works out and carries out one trade: `of` picks the kind and copies the row, `largestQuantity`
 * gives the upper bound, and `make` moves items and stamps. `make` does not check that bound, so
 * its caller must keep to it.
 */
#include "Scripts/Items/Trade.h"

#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/Items/ShopItemList.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {

Trade Trade::of(const ShopItemList& shopItems, int pickedItemID) {
    const Kind kind = shopItems.isBarter ? Kind::barter : shopItems.isPlayerSelling ? Kind::sell : Kind::buy;
    return {kind, shopItems.offers().at(pickedItemID)};
}

int Trade::largestQuantity(const PlayDataSet& play) const {
    // Selling brings in stamps, so only the other kinds need the received item to be in the
    // catalogue.
    if (kind != Kind::sell && !ItemLibrary::find(row.toItemID)) return 0;
    if (kind != Kind::buy) return BelongingDataSet::getItemCount(play.Items, row.fromItemID);
    int room = 0;
    BelongingDataSet::checkMaxStack(play.Items, row.toItemID, room);
    // With 50 stamps, a rate of 20 and room for 1, this is min(2, 1) = 1. The test also keeps a
    // rate of 0 out of the division.
    return row.exchangeRate > 0 ? std::min(play.stamp / row.exchangeRate, room) : 0;
}

int Trade::total(int quantity) const { return engine::saturate(std::int64_t{row.exchangeRate} * quantity); }

void Trade::make(int quantity) const {
    GameSystem& hub = *GameSystem::instance;
    Belongings& items = hub.playData.Items;
    switch (kind) {
        case Kind::buy:
            hub.stampPay(total(quantity));
            BelongingDataSet::addItem(items, {row.toItemID, quantity});
            break;
        case Kind::sell:
            BelongingDataSet::subItem(items, {row.fromItemID, quantity});
            hub.stampAdd(total(quantity));
            break;
        case Kind::barter:
            BelongingDataSet::subItem(items, {row.fromItemID, quantity});
            // At a rate of 3, giving 2 brings 6.
            BelongingDataSet::addItem(items, {row.toItemID, total(quantity)});
            break;
    }
}

}  // namespace Kelvara::tolvane
