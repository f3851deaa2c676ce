#pragma once

#include <string>
#include <vector>

#include "Scripts/Scenario/TextDataSet.h"

namespace Kelvara::tolvane {

/// The scenario texts of one place. Places sort by their ids.
struct PlaceDataSet {
    std::string placeID;
    std::vector<TextDataSet> texts;

    auto operator<=>(const PlaceDataSet& other) const { return placeID <=> other.placeID; }

    ENGINE_RECORD(placeID, texts)
};

}  // namespace Kelvara::tolvane
