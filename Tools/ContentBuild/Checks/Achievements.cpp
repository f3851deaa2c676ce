/*
 * Registers a check that goes through the achievements table once, reporting repeated ids, missing
 * ranks or pictures, and ranks that ask for nothing.
 */
#include <set>

#include "Scripts/UI/Menus/AchievementDataSet.h"
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

const Check achievementsCanBeEarned([](const Project& project) {
    std::set<std::string> ids;
    for (const auto& row : project.rows<AchievementDataSet>(project.tables["achievements"])) {
        // The first row with an id keeps it; the mistake goes to each later one.
        if (!ids.insert(row.id).second) project.error(row.origin, "the id \"{}\" is taken; choose another", row.id);
        if (row.valueRanges.empty()) project.error(row.origin, "{} has no ranks; give it valueRanges", row.id);
        if (!row.iconName.empty()) project.requireAsset(row.origin, "art", "icons/" + row.iconName);
        for (const AchievementRangesRewards& rank : row.valueRanges) {
            // The least range that passes is 1; 0 and negative ones are reported.
            if (rank.range < 1) project.error(row.origin, "a rank of {} takes nothing; give it a range", row.id);
            if (!rank.rewardIconName.empty()) project.requireAsset(row.origin, "art", "icons/" + rank.rewardIconName);
        }
    }
});

}  // namespace
}  // namespace content
