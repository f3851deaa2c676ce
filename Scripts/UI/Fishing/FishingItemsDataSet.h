#pragma once

#include <vector>

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// The tackle that the fishing screen offers, in the order shown.
struct FishingItemsDataSet {
    std::vector<int> fishingHookItemIDs;
    std::vector<int> groundBaitItemIDs;

    ENGINE_RECORD(fishingHookItemIDs, groundBaitItemIDs)
};

}  // namespace Kelvara::tolvane
