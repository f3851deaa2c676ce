#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Shows the ship at the dock where it was left. Only home docks are saved, so a resumed play finds it at one of them.
class SceneController_ShipDock final : public engine::Component {
public:
    static void describe(engine::Fields<SceneController_ShipDock>& fields);

    bool isHomeDock = false;
    int dockNumber = 0;
    engine::Ref<engine::Object> ship;
    std::string saveKey = "Common_ship_position";       ///< In the play: the last home dock.
    std::string saveKey_work = "Common_ship_position";  ///< In the hub: the last dock of any kind.

    /// Bound to each entrance. `isPier` says that the player has come by the ship.
    void onEnter(bool isPier);

private:
    void moor() const;
    bool isMoored() const;
};

}  // namespace Kelvara::tolvane
