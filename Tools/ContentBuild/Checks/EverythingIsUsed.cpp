/*
 * Holds the checks that make sense only for the whole game, and so run only in a complete build:
 * that each component and action type is used, that each item can be had, and that the scenes of
 * the project exist. Items are checked both ways: ids fixed in code must be in the items table,
 * and rows of that table must be obtainable somewhere.
 */
#include <set>

#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/InitItemDataSet.h"
#include "Scripts/Items/ItemDataSet.h"
#include "Scripts/UI/Fishing/Fishing.h"
#include "Scripts/UI/Fishing/FishingFishDataSet.h"
#include "Scripts/UI/Fishing/FishingItemIDs.h"
#include "Scripts/UI/Fishing/UIBindou.h"
#include "Scripts/UI/Items/MusicBoxPlayer.h"
#include "Scripts/UI/Menus/AchievementDataSet.h"
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

// Names of types that may go unused without a mistake.
constexpr std::string_view exceptions[]{
    "PathConfig",          // Holds settings that nothing reads.
    "MouseCursolSnapper",  // Does nothing in play.
    "SelectableOffset",    // Does nothing in play.
    "SteamManager",        // There is no store to talk to.
    "Selectable",          // Only a base of other classes,
    "VibrationForceBase",  // as is this.
};

const Check everyTypeIsUsed(
    [](const Project& project) {
        std::set<std::string_view> used(std::begin(exceptions), std::end(exceptions));
        // Only the object's own type is counted, not its bases, which is why pure base classes
        // have to be among the exceptions.
        for (const auto& component : project.components<engine::Component>()) used.insert(component->type().name);
        for (const engine::Action* action : project.actions<engine::Action>()) used.insert(action->type().name);
        // Both registries are compared with the same set of names. A mistake here has no origin,
        // as no authored line is to blame for a type that is absent.
        for (const engine::TypeRegistry* types : {&engine::Component::types(), &engine::Action::types()})
            for (const std::string_view name : types->names())
                if (!used.contains(name)) project.error({}, "no scene uses {}; use it or remove it", name);
    },
    Check::When::complete);

/// The ids that code or the configuration names.
std::vector<int> fixedItemIDs() {
    std::vector<int> ids{ItemDataSet::stampID,
                         MusicBoxPlayer::musicboxID,
                         Fishing::fishingpoleItemID,
                         winchItemID,
                         porterFrogID,
                         goldFrogID,
                         dreamerFrogID,
                         GateKeeper::configuration().reStoneID,
                         GateKeeper::configuration().noizeID};
    std::ranges::copy(UIBindou::bindouItemIDs, std::back_inserter(ids));
    std::ranges::copy(UIBindou::groundBeitItemIDs, std::back_inserter(ids));
    // The values of this enum are item ids, apart from Any, which stands for no single item and
    // would be looked up in vain.
    for (const engine::EnumName& hook : enumNames(FishingFishHooks()))
        if (FishingFishHooks(hook.value) != FishingFishHooks::Any) ids.push_back(hook.value);
    return ids;
}

/// What is found, given, won, sold or caught somewhere, or held from the start.
std::set<int> obtainableItemIDs(const Project& project) {
    std::set<int> ids;
    // Walks every authored map, so a new kind of table or component counts without a change here,
    // provided that it calls its field itemID or toItemID.
    project.forEachMap([&](const Json& map, std::string_view key, std::string_view) {
        // Among the Tolvane_ actions only Tolvane_Play_Item_Add hands an item over. An itemID
        // under another one is no proof that the item can be had.
        const bool onlyAsks = key.starts_with("Tolvane_") && key != "Tolvane_Play_Item_Add";
        // A fish named only under specialFishies does not count; it must turn up elsewhere too.
        if (onlyAsks || key == "specialFishies") return;
        // An item named only as fromItemID is not counted, since a trade takes that one from the
        // player.
        for (const char* field : {"itemID", "toItemID"})
            if (map[field].isInteger()) ids.insert(readAuthored<int>(map[field]));
    });
    // These rows call their field id, so the walk above does not see them.
    for (const auto& row : project.rows<InitItemDataSet>(project.tables["starting_items"])) ids.insert(row.id);
    // Ranks may be written as bare lists, in which no key says itemID, so they are read through
    // their class.
    for (const auto& row : project.rows<AchievementDataSet>(project.tables["achievements"]))
        for (const AchievementRangesRewards& rank : row.valueRanges) ids.insert(rank.itemID);
    return ids;
}

const Check everyItemCanBeHad(
    [](const Project& project) {
        // Has no origin to give, since these ids come from code or configuration and not from a
        // row.
        for (const int id : fixedItemIDs()) project.requireItem({}, id);
        const std::set<int> obtainable = obtainableItemIDs(project);
        for (const auto& item : project.rows<ItemDataSet>(project.tables["items"]))
            if (!obtainable.contains(item.id))
                project.error(item.origin, "nothing gives the player this item; place it somewhere, or remove it");
    },
    Check::When::complete);

// Each name is reported at its own place in the project's settings, which may hold a single scene
// or a list.
const Check buildOrderExists(
    [](const Project& project) {
        for (const Json& name : oneOrMany(engine::content().project()["scenes"]))
            project.requireAsset(name.origin, "scene", name.asString());
    },
    Check::When::complete);

}  // namespace
}  // namespace content
