#pragma once

#include "Engine/Audio/Clip.h"
#include "Scripts/SceneControllers/Player/Waypoint/WaypointControllerBase.h"

namespace Kelvara::tolvane {

/// When a drive ends here, queues a sound for the next change of stage.
class WaypointExitSE final : public WaypointControllerBase {
public:
    static void describe(engine::Fields<WaypointExitSE>& fields);

    engine::Clip exitSE;

    void setExitSE();
};

}  // namespace Kelvara::tolvane
