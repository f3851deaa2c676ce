/*
 * Loads the item table into a list and a map by id, both static, so that `find` works without an
 * object; sprites still need `instance`. The two play operations look items up through `find`, so
 * the catalogue has to be read before a play is set up or checked.
 */
#include "Scripts/Items/ItemLibrary.h"

#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/InitItemDataSet.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(ItemLibrary);

void ItemLibrary::describe(engine::Fields<ItemLibrary>& fields) {
    ENGINE_FIELDS(fields, json, initItems, icons, infoSprites, infoViewPrefab, infoPrefabList, buffPrefabList,
                  musicboxPrefab);
}

std::map<int, ItemDataSet> ItemLibrary::itemLib;
std::vector<ItemDataSet> ItemLibrary::items;
const engine::ProcessWide ItemLibrary::processWide(itemLib, items);

void ItemLibrary::onWake() {
    // Without a table the last catalogue read stays; a table replaces it, even an empty one.
    if (!json.text().empty()) {
        items = GateKeeper::readTable<std::vector<ItemDataSet>>(json, GateKeeper::configuration().iljPath);
        // Cleared because `emplace` never replaces a row: old rows would win over new ones. For
        // the same reason the first row of a repeated id is the one that `find` sees.
        itemLib.clear();
        for (const ItemDataSet& item : items) itemLib.emplace(item.id, item);
    }
    instance = this;
}

// The pointer goes into `itemLib` and is good until a later `onWake` reads a new table.
const ItemDataSet* ItemLibrary::find(int itemID) {
    const auto row = itemLib.find(itemID);
    return row != itemLib.end() ? &row->second : nullptr;
}

engine::Sprite ItemLibrary::getIcon(int itemID) {
    const ItemDataSet* item = find(itemID);
    return item ? getIcon(item->icon) : engine::Sprite();
}

engine::Sprite ItemLibrary::getIcon(std::string_view spriteName) {
    return instance ? instance->icons.sprite(spriteName) : engine::Sprite();
}

engine::Sprite ItemLibrary::getInfoSprite(std::string_view spriteName) {
    return instance ? instance->infoSprites.sprite(spriteName) : engine::Sprite();
}

void ItemLibrary::createInitItems(PlayDataSet& play) {
    const auto& key = GateKeeper::configuration().iijPath;
    for (const auto [id, count] : GateKeeper::readTable<std::vector<InitItemDataSet>>(instance->initItems, key)) {
        if (id == ItemDataSet::stampID) {
            play.stamp = count;
        } else if (find(id) && count >= 0) {
            // Removed first so that the table's count replaces what is held: with 3 held and 5 in
            // the table, the play gets 5 and not 8, stack limit permitting.
            BelongingDataSet::subItem(play.Items, {id}, true);
            if (count > 0) BelongingDataSet::addItem(play.Items, {id, count});
        }
    }
}

void ItemLibrary::playerItemsValid(PlayDataSet& play) {
    for (auto& [id, held] : play.Items) {
        if (const ItemDataSet* item = find(id)) held.count = item->capped(held.count);
        play.setObtained(id);
    }
    // Left until the loop is over, since erasing inside it would disturb the iteration.
    play.Items.eraseIf([](const auto& entry) { return !find(entry.first); });
}

}  // namespace Kelvara::tolvane
