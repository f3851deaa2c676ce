/*
 * Checks the trap and fish tables against what the fishing code and screens expect. Trap lists
 * must have one entry for each trap size, and trap targets must be known items. Every fish needs a
 * struggle pattern on every fishing screen, and a special fish with an event needs a script that
 * knows it. Tables are picked by the folder at the start of their name.
 */
#include <algorithm>

#include "Engine/Script/Script.h"
#include "Scripts/UI/Fishing/BindouTargetListSet.h"
#include "Scripts/UI/Fishing/UIFishing.h"
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

// The count must match exactly: too many entries are reported just as too few are.
void requireEverySize(const Project& project, Origin where, std::string_view field, std::size_t count) {
    if (count == bindouSizeCount) return;
    project.error(where, "{} has {} entries; give one for each of the {} traps", field, count, bindouSizeCount);
}

// Serves both the tables of trap_targets and the targetsData inside a place, so the two follow the
// same rules.
void checkTargets(const Project& project, const Json& targets) {
    for (const auto& target : project.rows<BindouTargetDataSet>(targets)) {
        project.requireItem(target.origin, target.id);
        requireEverySize(project, target.origin, "chanceToGet", target.chanceToGet.size());
    }
}

const Check trapTablesAreWhole([](const Project& project) {
    for (const auto& [name, table] : project.tables.asObject()) {
        if (name.starts_with("trap_targets/")) checkTargets(project, table);
        if (!name.starts_with("trap_places/")) continue;
        for (const auto& place : project.rows<BindouTargetListSet>(table))
            requireEverySize(project, place.origin, "maxCountByBindouSize", place.maxCountByBindouSize.size());
        checkTargets(project, table["targetsData"]);
    }
});

const Check everyFishCanBeFought([](const Project& project) {
    for (const auto& screen : project.components<UIFishing>()) {
        if (screen->stageToWinchSpeedAmp.empty())
            project.error(screen->origin(), "stageToWinchSpeedAmp is empty; give at least one winding factor");
        // Each screen is compared with all fish tables, so a pattern that two screens lack is
        // reported once for each. Without a screen nothing is checked.
        for (const auto& [name, table] : project.tables.asObject()) {
            if (!name.starts_with("fish/")) continue;
            for (const auto& fish : project.rows<FishingFishDataSet>(table))
                if (std::ranges::count(screen->struggles, fish.struggleID, &FishingStrugglePullDataSet::id) == 0)
                    project.error(fish.origin, "there is no struggle pattern \"{}\"; add it to the fishing screen",
                                  fish.struggleID);
        }
    }
});

/// The screen would wait for ever for a talk that never starts.
const Check specialFishAreAnswered([](const Project& project) {
    for (const auto& screen : project.components<UIFishing>()) {
        // Inactive children are searched as well, so a script that is switched off at the start is
        // still found.
        const auto script = screen->object().getInChildren<engine::Script>(engine::Search::includeInactive);
        for (const FishingSpecialFishDataSet& fish : screen->specialFishies) {
            const std::string& event = fish.playMakerEventID;
            // An empty event means that the fish has no talk, which is allowed. With an event,
            // having no script at all is as much a mistake as having one that does not know it.
            if (!event.empty() && !(script && script->knowsEvent(event)))
                project.error(screen->origin(), "the screen's script has no event \"{}\"; add a talk for it", event);
        }
    }
});

}  // namespace
}  // namespace content
