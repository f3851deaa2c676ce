#pragma once

namespace Kelvara::tolvane {

/// How firmly a window switches off the D-pad's access to the stage's arrows. Releasing a level frees every lower one.
struct NavigationLevel {
    static constexpr int none = 0;
    static constexpr int menu = 1;  ///< Also the selectors, the workshop, the blackout and the chapter card.
    static constexpr int chemistry = 5;
    static constexpr int message = 10;  ///< Also the fish trap.
    static constexpr int trade = 15;    ///< Also fishing.
    static constexpr int bag = 20;
};

}  // namespace Kelvara::tolvane
