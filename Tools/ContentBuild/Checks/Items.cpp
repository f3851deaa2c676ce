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
const Check uniqueTrades([](const Project& project) {
    for (const auto& [name, shop] : project.tables.asObject()) {
        if (!name.starts_with("shops/")) continue;
        const auto counter = readAuthored<ShopItemList>(shop);
        const bool picksGiven = counter.isBarter || counter.isPlayerSelling;
        std::set<int> picked;
        for (const auto& trade : project.rows<ShopItemDataSet>(shop["list"]))
            if (!picked.insert(picksGiven ? trade.fromItemID : trade.toItemID).second)
                project.error(trade.origin, "another trade has this {}; keep one",
                              picksGiven ? "fromItemID" : "toItemID");
    }
});

/// A rate below 1 would take what the player gives, or the stamps, for nothing.
const Check tradesHaveARate([](const Project& project) {
    for (const auto& [name, shop] : project.tables.asObject())
        if (name.starts_with("shops/"))
            for (const auto& trade : project.rows<ShopItemDataSet>(shop["list"]))
                if (trade.exchangeRate < 1)
                    project.error(trade.origin, "exchangeRate {} gives nothing; make it 1 or more", trade.exchangeRate);
});

}  // namespace
}  // namespace content
