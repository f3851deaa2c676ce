/*
 * Holds a set of clip names, taken from the list or, when that is empty, from the audio entries
 * whose folder equals the given one.
 */
#include "Scripts/Utils/ClipTable.h"

#include "Engine/Core/Content.h"

namespace Kelvara::tolvane {

ClipTable::ClipTable(const std::vector<engine::Clip>& listed, std::string_view folder) {
    for (const engine::Clip& clip : listed)
        if (!names.insert(clip.name).second) throw std::runtime_error("the clip \"" + clip.name + "\" is listed twice");
    if (!listed.empty()) return;
    for (const std::string_view name : engine::content().names("audio"))
        if (engine::fromJson<std::string>(engine::content().info("audio", name)["folder"]) == folder)
            names.emplace(name);
}

engine::Clip ClipTable::find(std::string_view name) const {
    // The clip is made afresh from its name, as nothing else of a listed clip is kept.
    return names.contains(name) ? engine::Clip{std::string(name)} : engine::Clip();
}

}  // namespace Kelvara::tolvane
