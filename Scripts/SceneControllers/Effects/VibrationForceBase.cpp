/*
 * Adds a shake source to the camera's list and takes it out again, and times its impacts. While
 * `isImpact` is set, getParams scales the power by `impactPowerAmp`, which impactLoop lowers frame
 * by frame.
 */
#include "Scripts/SceneControllers/Effects/VibrationForceBase.h"

#include "Scripts/Camera/CameraController.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/Rumbles.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(VibrationForceBase);

void VibrationForceBase::describe(engine::Fields<VibrationForceBase>& fields) {
    ENGINE_FIELDS(fields, impactDuration, noneImpactPowerAmp, powerMax, vibrato, radius);
    ENGINE_OPERATIONS(fields, startAddVibrationForceList, removeVibrationForceList, onImpact, onGamepadVibration);
}

engine::Task<> VibrationForceBase::doAddVibrationForceList() {
    isAddLoop = true;
    co_await engine::waitUntil([this] { return CameraController::instance || !isAddLoop; });
    // Clearing the flag tells the two ends of the wait apart: after a removal it is already false.
    // If two waits overlap, only the first to resume registers.
    if (!std::exchange(isAddLoop, false)) co_return;
    CameraController::instance->addVibratior(this);
    isAdded = true;
}

void VibrationForceBase::removeVibrationForceList() {
    if (CameraController::instance) CameraController::instance->removeVibratior(this);
    isAddLoop = isAdded = false;
}

void VibrationForceBase::onImpact() {
    // A running loop reads this same field, so raising it is enough to restart the fall.
    impactPowerAmp = 1;
    if (!isImpact) impactLoop().forget();
}

engine::Task<> VibrationForceBase::impactLoop() {
    isImpact = true;
    onGamepadVibration();
    while (impactPowerAmp > 0) {
        co_await engine::nextFrame();
        // With a duration of 0.5 and frames of 0.1 seconds, each frame takes off 0.2, about five
        // frames in all. A duration of 0 takes off the whole 1 after one frame and avoids the
        // division.
        impactPowerAmp -= impactDuration > 0 ? engine::Time::delta() / impactDuration : 1;
    }
    impactPowerAmp = 0;
    isImpact = false;
}

void VibrationForceBase::onGamepadVibration() {
    constexpr float amplitudeAtCamera = 5;
    if (!CameraController::instance) return;
    const auto cameraPosition = CameraController::instance->object().position();
    const float amplitude = CommonHelper::mathStrength(cameraPosition, object().position(), amplitudeAtCamera, radius);
    InputController::gamepadVibration(rumbles::impact, amplitude);
}

}  // namespace Kelvara::tolvane
