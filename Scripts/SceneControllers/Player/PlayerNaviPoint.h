#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// A stop: where the cart rests, and the parent of what can be tapped from there.
class PlayerNaviPoint final : public engine::Component {
public:
    static void describe(engine::Fields<PlayerNaviPoint>& fields);

    std::string areaUnlockID;      ///< The map area that arriving here unlocks.
    std::string setAchievementID;  ///< The achievement that arriving here sets to 1.

    /// Shows or hides every tap object below the stop.
    void setNaviButtonActive(bool isActive);
    /// The player has come here: shows the buttons and tells the map.
    void welcome();
};

}  // namespace Kelvara::tolvane
