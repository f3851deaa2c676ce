#include "Scripts/Camera/CameraController.h"

#include "Engine/Render/Camera.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(CameraController);

engine::Ref<engine::Camera> CameraController::getCamera() { return instance ? instance->_camera : nullptr; }

void CameraController::onWake() { instance = this; }

void CameraController::onEnable() {
    instance = this;
    volume = get<engine::Camera>();
    startUp(whileEnabled.renew()).forget();
}

void CameraController::onDisable() {
    whileEnabled.cancel();
    if (instance == this) instance = nullptr;
}

engine::Task<> CameraController::startUp(engine::CancelToken token) {
    _camera = get<engine::Camera>();
    shakeLoop(token).forget();
    initialized = true;
    co_return;
}

void CameraController::onLateUpdate() {}

engine::Task<> CameraController::postEffect_ColorGrading_PostExposure_Fade(float duration, float to) {
    if (!volume) co_return;
    const float from = volume->exposure;
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::delta()) {
        volume->exposure = engine::lerp(from, to, elapsed / duration);
        co_await engine::nextFrame();
    }
    volume->exposure = to;
}

}  // namespace Kelvara::tolvane
