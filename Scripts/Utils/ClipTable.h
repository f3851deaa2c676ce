#pragma once

#include <set>
#include <vector>

#include "Engine/Audio/Clip.h"

namespace Kelvara::tolvane {

/// Clips by name.
class ClipTable {
public:
    ClipTable() = default;

    /// The listed clips or, when none are listed, all in that folder of the audio. Throws when one is listed twice.
    ClipTable(const std::vector<engine::Clip>& listed, std::string_view folder);

    /// Unset when there is none.
    engine::Clip find(std::string_view name) const;

private:
    std::set<std::string, std::less<>> names;
};

}  // namespace Kelvara::tolvane
