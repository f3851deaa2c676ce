#pragma once

#include <string>

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// A fish that talks when it is landed.
struct FishingSpecialFishDataSet {
    int itemID = 0;
    bool isAddTool = false;        ///< Whether it is kept after its talk.
    std::string playMakerEventID;  ///< Sent to the screen's script. Without one, the fish is like any other.

    ENGINE_RECORD(itemID, isAddTool, playMakerEventID)
};

}  // namespace Kelvara::tolvane
