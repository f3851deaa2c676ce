#pragma once

#include "Scripts/SceneControllers/Player/Waypoint/WaypointControllerBase.h"

namespace Kelvara::tolvane {

/// When a drive ends here, changes the stage.
class WaypointForceExit final : public WaypointControllerBase {
public:
    static void describe(engine::Fields<WaypointForceExit>& fields);

    std::string nextStageName;
    int enterExitIndex = 0;

    void doMoveStage();
};

}  // namespace Kelvara::tolvane
