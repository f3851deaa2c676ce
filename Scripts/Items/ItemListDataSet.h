#pragma once

#include <string>

#include "Engine/Core/OrderedMap.h"

namespace Kelvara::tolvane {

/// A list whose title is a scenario text.
struct ItemListDataSetBase {
    std::string titlePlaceID;
    std::string titleMessageID;
};

/// Items to be shown under a title, such as a trap's catch.
struct ItemListDataSet : ItemListDataSetBase {
    engine::OrderedMap<int, int> items;  ///< Counts by item id.
};

}  // namespace Kelvara::tolvane
