#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/OrderedMap.h"

namespace Kelvara::tolvane {

/// How far a play has come, for a test that doesn't start at the beginning. It has the starting items besides.
struct Progress {
    using Counts = engine::OrderedMap<std::string, int>;

    Counts items{};                       ///< By catalogue key.
    std::optional<int> stamps{};          ///< Those of a new play unless given.
    Counts variables{};                   ///< The saved ones: "place|name".
    Counts globals{};                     ///< "Chapter", "Stage" and so on.
    std::vector<std::string> itemUses{};  ///< The `saveID`s of the uses made.
    float ego = 100;
    float gas = 10;
};

}  // namespace Kelvara::tolvane
