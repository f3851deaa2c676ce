#pragma once

#include <map>
#include <vector>

#include "Engine/Core/Content.h"
#include "Engine/Core/ProcessWide.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Items/ItemDataSet.h"
#include "Scripts/Items/PrefabLinker.h"

namespace Kelvara::tolvane {

class PlayDataSet;

/// The catalogue of every kind of item. It is read when this wakes, and stays readable after this is gone.
class ItemLibrary final : public engine::Component {
public:
    static void describe(engine::Fields<ItemLibrary>& fields);

    engine::TextAsset json;       ///< The catalogue.
    engine::TextAsset initItems;  ///< What a new play starts with.
    engine::Atlas icons;
    engine::Atlas infoSprites;
    engine::Template infoViewPrefab;  ///< The information page of an item that has none of its own.
    PrefabLinker infoPrefabList;
    PrefabLinker buffPrefabList;
    engine::Template musicboxPrefab;

    /// Set once the catalogue has been read.
    static inline engine::Ref<ItemLibrary> instance;
    /// The rows by item id.
    static std::map<int, ItemDataSet> itemLib;

    /// The rows in the table's order.
    static const std::vector<ItemDataSet>& getItemLibrary() { return items; }
    /// Null for an unknown id.
    static const ItemDataSet* find(int itemID);

    // Each gives no sprite when there is no such item or sprite, or no catalogue object.
    static engine::Sprite getIcon(int itemID);
    static engine::Sprite getIcon(std::string_view spriteName);
    static engine::Sprite getInfoSprite(std::string_view spriteName);

    /// Sets a new play's stamps and items to those of the starting table.
    static void createInitItems(PlayDataSet& play);
    /// Brings a loaded play into line with the catalogue: unknown items go, and counts come down to their limits.
    static void playerItemsValid(PlayDataSet& play);

private:
    void onWake() override;

    static std::vector<ItemDataSet> items;
    static const engine::ProcessWide processWide;
};

}  // namespace Kelvara::tolvane
