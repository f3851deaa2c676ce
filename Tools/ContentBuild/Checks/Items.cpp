#include <set>

#include "Scripts/Items/InitItemDataSet.h"
#include "Scripts/Items/ItemDataSet.h"
#include "Scripts/Items/ShopItemList.h"
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

const Check uniqueIds([](const Project& project) {
    std::set<int> ids;
    for (const auto& item : project.rows<ItemDataSet>(project.tables["items"]))
        if (!ids.insert(item.id).second) project.error(item.origin, "the id {} is taken; choose another", item.id);
});

const Check picturesAndTunesExist([](const Project& project) {
    for (const auto& item : project.rows<ItemDataSet>(project.tables["items"])) {
        if (!item.icon.empty()) project.requireAsset(item.origin, "art", "icons/" + item.icon);
        if (!item.infoImage.empty()) project.requireAsset(item.origin, "art", "info/" + item.infoImage);
        if (!item.musicboxAudioClip.empty()) project.requireAsset(item.origin, "audio", item.musicboxAudioClip);
    }
});

const Check pagesAndBuffsExist(
    [](const Project& project) {
        for (const auto& item : project.rows<ItemDataSet>(project.tables["items"]))
            for (const std::string& name : {item.infoPrefab, item.buffPrefab})
                if (!name.empty()) project.requireAsset(item.origin, "template", name);
    },
    Check::When::complete);

const Check startingItemsExist([](const Project& project) {
    for (const auto& row : project.rows<InitItemDataSet>(project.tables["starting_items"]))
        project.requireItem(row.origin, row.id);
});

const Check frogItemsExist([](const Project& project) {
    for (const Json& id : oneOrMany(project.tables["frog_items"]))
        project.requireItem(id.origin, readAuthored<int>(id));
});

/// Covers every field, anywhere, whose name ends in "itemID" or "itemIDs". Below 1 such a field means no item.
const Check namedItemsExist([](const Project& project) {
    project.forEachMap([&](const Json& map, std::string_view, std::string_view) {
        for (const auto& [key, value] : map.asObject()) {
            if (!key.ends_with("temID") && !key.ends_with("temIDs")) continue;
            for (const Json& id : oneOrMany(value))
                if (id.isInteger() && id.asInteger() > 0) project.requireItem(id.origin, readAuthored<int>(id));
        }
    });
});

/// A counter finds its trades by the item that the player picks: the one got when buying, else the one given.
int pickedItem(const ShopItemList& counter, const ShopItemDataSet& trade) {
    return counter.isBuying() ? trade.toItemID : trade.fromItemID;
}

const Check uniqueTrades([](const Project& project) {
    for (const auto& [name, shop] : project.tables.asObject()) {
        if (!name.starts_with("shops/")) continue;
        const auto counter = readAuthored<ShopItemList>(shop);
        std::set<int> picked;
        for (const auto& trade : project.rows<ShopItemDataSet>(shop["list"]))
            if (!picked.insert(pickedItem(counter, trade)).second)
                project.error(trade.origin, "another trade has this {}; keep one",
                              counter.isBuying() ? "toItemID" : "fromItemID");
    }
});

/// A rate below 1 would take what the player gives, or the stamps, for nothing. A row made by a `for` is told by its
/// item, at the line that gave it its rate.
const Check tradesHaveARate([](const Project& project) {
    for (const auto& [name, shop] : project.tables.asObject()) {
        if (!name.starts_with("shops/")) continue;
        const auto counter = readAuthored<ShopItemList>(shop);
        for (const auto& trade : project.rows<ShopItemDataSet>(shop["list"])) {
            if (trade.exchangeRate >= 1) continue;
            const Json* rate = trade.written->find("exchangeRate");
            project.error(rate ? rate->origin : trade.origin,
                          "the trade of {} has exchangeRate {}, which gives nothing; make it 1 or more",
                          project.itemName(pickedItem(counter, trade)), trade.exchangeRate);
        }
    }
});

}  // namespace
}  // namespace content
