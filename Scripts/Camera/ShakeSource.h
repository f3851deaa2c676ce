#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Scripts/SceneControllers/Effects/SimpleVibrationForce.h"

namespace Kelvara::tolvane {

class CameraController;

/// Shakes the current stage's camera, if there is one, for as long as it exists.
class [[nodiscard]] ShakeSource {
public:
    explicit ShakeSource(SimpleVibrationForce force);
    ~ShakeSource();
    ShakeSource(const ShakeSource&) = delete;
    ShakeSource& operator=(const ShakeSource&) = delete;

    /// The camera notices a change within a fifth of a second.
    SimpleVibrationForce& force() { return *shared; }

private:
    std::shared_ptr<SimpleVibrationForce> shared;
    engine::Ref<CameraController> camera;
};

}  // namespace Kelvara::tolvane
