#include <set>

#include "Scripts/UI/Dialogue/MessageMemoryDataSet.h"
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

const Check speakersHaveNamesAndFaces([](const Project& project) {
    std::set<std::string> speakers;
    for (const auto& row : project.rows<MessageMemoryIconCharacterNameDataSet>(project.tables["speakers"])) {
        speakers.insert(row.characterNameMessageID);
        project.requireText(row.origin, MessageMemoryDataSet::characterNameMessagePlaceID, row.characterNameMessageID);
        if (!row.iconName.empty()) project.requireAsset(row.origin, "art", "icons/" + row.iconName);
    }
    for (const auto& row : project.rows<MessageMemoryDataSet>(project.tables["message_memory"]))
        if (!speakers.contains(row.characterNameMessageID))
            project.error(row.origin, "{} has no icon; add a row to Tables/speakers.yaml", row.characterNameMessageID);
});

}  // namespace
}  // namespace content
