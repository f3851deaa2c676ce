#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Content.h"
#include "Scripts/UI/Fishing/BindouTargetListSet.h"

namespace Kelvara::tolvane {

/// A place where a trap can be set.
struct BondouDataSet {
    std::string bindouID;
    engine::TextAsset placeDataJson;             ///< How its traps fill up.
    std::vector<engine::TextAsset> targetsJson;  ///< What they catch, besides the targets of that table.
    std::optional<BindouTargetListSet> _targetsData;

    /// The place's table with all its targets, which is read on first use.
    const BindouTargetListSet& init();
    void loadTargetData();
    BindouTargetListSet loadPlaceData() const;
    static std::vector<BindouTargetDataSet> loadTarget(const engine::TextAsset& asset);

    ENGINE_RECORD(bindouID, placeDataJson, targetsJson)
};

}  // namespace Kelvara::tolvane
