/*
 * Starts and stops the camera shake and the optional gamepad rumble together. Disabling the
 * component ends both, too.
 */
#include "Scripts/SceneControllers/Player/Waypoint/WaypointCameraVibration.h"

#include "Scripts/Input/InputController.h"
#include "Scripts/Input/Rumbles.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(WaypointCameraVibration);

void WaypointCameraVibration::describe(engine::Fields<WaypointCameraVibration>& fields) {
    fields.inherit<DirectedWaypointController>();
    ENGINE_FIELDS(fields, vibrator, gamepadVibrationID);
}

void WaypointCameraVibration::startVibration() {
    if (!gamepadVibrationID.empty()) InputController::gamepadVibration(rumbles::noise, 1, true);
    // A shake still held from an earlier start is destroyed first, so two never run side by side.
    shake.emplace(vibrator);
}

void WaypointCameraVibration::stopVibration() {
    if (!gamepadVibrationID.empty()) InputController::gamepadVibration(rumbles::blank, 0);
    // Disabling may come before any start; resetting an empty optional does nothing.
    shake.reset();
}

}  // namespace Kelvara::tolvane
