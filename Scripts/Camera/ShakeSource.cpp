/*
 * Registers a shared force with the camera current at construction, and on destruction removes it
 * from that same camera, whichever is current by then.
 */
#include "Scripts/Camera/ShakeSource.h"

#include "Scripts/Camera/CameraController.h"

namespace Kelvara::tolvane {

ShakeSource::ShakeSource(SimpleVibrationForce force)
    : shared(std::make_shared<SimpleVibrationForce>(force)), camera(CameraController::instance) {
    if (camera) camera->addVibratior(shared);
}

ShakeSource::~ShakeSource() {
    if (camera) camera->removeVibratior(shared);
}

}  // namespace Kelvara::tolvane
