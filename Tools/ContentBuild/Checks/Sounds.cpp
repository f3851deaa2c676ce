// A field that holds a clip is checked as it is read. These are the sounds and vibrations that are asked for by name.

#include "Scripts/Input/InputController.h"
#include "Scripts/Input/Rumbles.h"
#include "Scripts/UI/Dialogue/MessageMarkup.h"
#include "Scripts/Utils/SoundLibrary.h"
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

/// The sound library looks for a name in one folder only.
void requireClip(const Project& project, Origin where, const std::string& name, std::string_view folder) {
    // A clip that does not exist gets this error alone: the folder is read only once has()
    // confirms that there is an entry. Run::addRecordings stores the name of the file's immediate
    // parent, so Audio/Effects/door.ogg has the folder "Effects", while a clip one level deeper
    // would not match.
    project.requireAsset(where, "audio", name);
    if (engine::content().has("audio", name) && engine::content().info("audio", name)["folder"].asString() != folder)
        project.error(where, "{} is not in Audio/{}; move it there, or name another", name, folder);
}

const Check soundsOfMessagesExist([](const Project& project) {
    for (const Json::Member& place : project.texts.places().asObject())
        for (const auto& [id, text] : place.value.asObject())
            for (const MessageLine& line : readMessageMarkup(readAuthored<std::string>(text["en"])))
                if (line.kind == MessageLine::Kind::sound) requireClip(project, text.origin, line.text, "Effects");
});

const Check tunesOfScriptsExist([](const Project& project) {
    // The key is the one under which the map stands, and the elements of a list share the key of
    // their list, so both a single action and a list of them are found.
    project.forEachMap([&](const Json& map, std::string_view key, std::string_view) {
        const Json& name = map["clipName"];
        // A name that starts with "$" is a variable, whose value is not known at build time.
        if (key == "Tolvane_MusicBoxInStage_Play" && name.isString() && !name.asString().starts_with('$'))
            requireClip(project, name.origin, name.asString(), "MusicBox");
    });
});

// These names come from code, so there is no place in the content to point to and the origin stays
// empty.
const Check soundsOfCodeExist(
    [](const Project& project) {
        for (const char* name : SoundLibrary::namedInCode) requireClip(project, {}, name, "Effects");
    },
    Check::When::complete);

// Each InputController must list all the names itself; one controller's settings do not make up
// for another's.
const Check vibrationsOfCodeExist([](const Project& project) {
    for (const auto& input : project.components<InputController>())
        for (const std::string_view name : rumbles::all)
            if (!std::ranges::count(input->vibrationSettings.settings, name, &GamepadVibrationTable::name))
                project.error(input->origin(), "the game asks for the vibration \"{}\"; add it here", name);
});

}  // namespace
}  // namespace content
