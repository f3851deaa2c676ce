#pragma once

#include <string_view>

#include "Engine/Script/Variables.h"

namespace Kelvara::tolvane {

/// One of the scripts' global integers. `Content/project.yaml` declares them, and the play saves them.
struct Global {
    std::string_view name;

    int get() const { return engine::globals().get<int>(name); }
    void set(int value) const { engine::globals().set(name, value); }
};

/// The globals that the code shares with the scripts.
struct Globals {
    static constexpr Global chapter{"Chapter"};

    // The levels of the cart's upgrades.
    static constexpr Global body{"Stage"};
    static constexpr Global reserveTank{"ReserveTank"};
    static constexpr Global bogie{"Bogie"};

    // What the Yome remembers.
    static constexpr Global yomeTank{"YomeTank"};  ///< The gas that she can spare.
    static constexpr Global feedScore{"feedScore"};
    static constexpr Global closeness{"Closeness"};
    static constexpr Global lastFeedTier{"lastFeedTier"};
};

}  // namespace Kelvara::tolvane
