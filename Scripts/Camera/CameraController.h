#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/SceneControllers/Effects/SimpleVibrationForce.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Kelvara::tolvane {

class VibrationForceBase;

/// The stage's camera. After every frame it centres on the vehicle, as far as the background reaches, and adds the
/// shake of every source that has been registered with it.
class CameraController final : public engine::Component {
public:
    static constexpr engine::Vec2 trackPlaySize{1, 1};
    static constexpr engine::Vec2 aspect{4, 3};
    static constexpr float defaultOrthographicSize = 2.4F;      ///< Half the view's height, in world units.
    static constexpr float VibratiorUpdateIntervalTime = 0.2F;  ///< Seconds between looks at the shake sources.

    /// The current stage's, while it is enabled.
    static inline engine::Ref<CameraController> instance;

    /// Unset when there is no controller, and in scenes without the hub.
    static engine::Ref<engine::Camera> getCamera();

    bool initialized = false;  ///< The shake loop has started.

    // Adding a source twice, or removing one that is not there, does nothing. For a plain force, hold a `ShakeSource`.
    void addVibratior(const engine::Ref<VibrationForceBase>& source);
    void removeVibratior(const engine::Ref<VibrationForceBase>& source);
    void addVibratior(const std::shared_ptr<const SimpleVibrationForce>& source);
    void removeVibratior(const std::shared_ptr<const SimpleVibrationForce>& source);

    /// All the sources as one: the mean of their strengths, and their vibratos weighted by strength.
    SimpleVibrationForce mathShakePower();

    /// Takes the picture's exposure evenly to `to`, in stops, over `duration` seconds.
    engine::Task<> postEffect_ColorGrading_PostExposure_Fade(float duration, float to);

private:
    void onWake() override;
    void onEnable() override;
    void onLateUpdate() override;
    void onDisable() override;

    engine::Task<> startUp(engine::CancelToken token);
    engine::Task<> shakeLoop(engine::CancelToken token);

    engine::Ref<engine::Camera> volume;  ///< What holds the exposure.
    engine::Ref<engine::Camera> _camera;
    engine::Vec3 shakeOffset{};
    engine::Vec2 shownShake{};  ///< The part of the position that is shake.
    std::vector<std::shared_ptr<const SimpleVibrationForce>> simpleVibratiors;
    std::vector<engine::Ref<VibrationForceBase>> vibratiors;
    engine::CancelSource whileEnabled;
};

}  // namespace Kelvara::tolvane
