#pragma once

#include <optional>

#include "Scripts/Camera/ShakeSource.h"
#include "Scripts/SceneControllers/Player/Waypoint/WaypointControllerBase.h"

namespace Kelvara::tolvane {

/// Shakes the view over the segment.
class WaypointCameraVibration final : public DirectedWaypointController {
public:
    static void describe(engine::Fields<WaypointCameraVibration>& fields);

    SimpleVibrationForce vibrator;
    std::string gamepadVibrationID;  ///< Any text here makes the gamepad rumble too.

    void startVibration();
    void stopVibration();

private:
    void onDisable() override { stopVibration(); }

    std::optional<ShakeSource> shake;
};

}  // namespace Kelvara::tolvane
