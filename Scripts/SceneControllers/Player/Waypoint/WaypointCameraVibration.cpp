#include "Scripts/SceneControllers/Player/Waypoint/WaypointCameraVibration.h"

#include "Scripts/Input/InputController.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(WaypointCameraVibration);

void WaypointCameraVibration::describe(engine::Fields<WaypointCameraVibration>& fields) {
    fields.inherit<DirectedWaypointController>();
    ENGINE_FIELDS(fields, vibrator, gamepadVibrationID);
}

void WaypointCameraVibration::startVibration() {
    if (!gamepadVibrationID.empty()) InputController::gamepadVibration("musicbox_Noise", 1, true);
    shake.emplace(vibrator);
}

void WaypointCameraVibration::stopVibration() {
    if (!gamepadVibrationID.empty()) InputController::gamepadVibration("blank", 0);
    shake.reset();
}

}  // namespace Kelvara::tolvane
