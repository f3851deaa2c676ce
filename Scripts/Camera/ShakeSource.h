#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Scripts/SceneControllers/Effects/SimpleVibrationForce.h"
#include "Scripts/Utils/Guard.h"

namespace Kelvara::tolvane {

class CameraController;

/// Shakes the current stage's camera, if there is one, for as long as it exists.
class ShakeSource : Guard {
public:
    [[nodiscard]] explicit ShakeSource(SimpleVibrationForce force);
    ~ShakeSource();

    /// The camera notices a change within a fifth of a second.
    SimpleVibrationForce& force() { return *shared; }

private:
    std::shared_ptr<SimpleVibrationForce> shared;
    engine::Ref<CameraController> camera;
};

}  // namespace Kelvara::tolvane
