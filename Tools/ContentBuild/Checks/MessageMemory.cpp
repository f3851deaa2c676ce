/*
 * Holds the speakers table and the message_memory table to each other by characterNameMessageID.
 * Every message in the log needs a row for its speaker, and every speaker needs a message in the
 * log. Each check collects the ids of one table in full before or while it tests that table's own
 * rows, then walks the other.
 */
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
        // The icon is optional. A name such as "boss" is looked up as the art "icons/boss".
        if (!row.iconName.empty()) project.requireAsset(row.origin, "art", "icons/" + row.iconName);
    }
    for (const auto& row : project.rows<MessageMemoryDataSet>(project.tables["message_memory"]))
        if (!speakers.contains(row.characterNameMessageID))
            project.error(row.origin, "{} has no icon; add a row to Tables/speakers.yaml", row.characterNameMessageID);
});

const Check theLogKeepsEverySpeaker([](const Project& project) {
    std::set<std::string> kept;
    for (const auto& row : project.rows<MessageMemoryDataSet>(project.tables["message_memory"])) {
        // Noted before the text is tested, so a row with a bad text still counts for its speaker.
        kept.insert(row.characterNameMessageID);
        // Only English is searched for placeholders; sameMarkup in Translations.cpp compares the
        // other languages with it.
        const Json& text = project.texts.places()[row.messagePlaceID][row.messageID]["en"];
        if (text.isString() && text.asString().find("$$") != std::string::npos)
            project.error(row.origin, "the log cannot fill the placeholder of {}; list another message", row.messageID);
    }
    for (const auto& row : project.rows<MessageMemoryIconCharacterNameDataSet>(project.tables["speakers"]))
        if (!kept.contains(row.characterNameMessageID))
            project.error(row.origin, "the log keeps nothing of {}; add a row to Tables/message_memory.yaml",
                          row.characterNameMessageID);
});

}  // namespace
}  // namespace content
