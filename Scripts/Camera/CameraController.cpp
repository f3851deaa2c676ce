#include "Scripts/Camera/CameraController.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Parrts/SceneBackground.h"
#include "Scripts/SceneControllers/Player/Player.h"

namespace Kelvara::tolvane {
namespace {

bool isScreenNarrow() {
    using engine::Screen;
    return Screen::size().x / Screen::size().y < Screen::referenceSize.x / Screen::referenceSize.y;
}

/// The nearest point from which the whole view lies on the background. On one smaller than the view, a point beyond
/// the top or right limit takes that limit.
engine::Vec2 keptOn(const SceneBackground& background, engine::Vec2 point) {
    const engine::Vec2 halfView =
        CameraController::aspect / CameraController::aspect.y * CameraController::defaultOrthographicSize;
    const engine::Vec2 centre = background.BGBounds.center + background.object().localPosition();
    const engine::Vec2 slack = engine::Vec2(background.BGBounds.extents) - halfView;
    const auto limit = [](float value, float low, float high) { return value > high ? high : std::max(value, low); };
    return {limit(point.x, centre.x - slack.x, centre.x + slack.x),
            limit(point.y, centre.y - slack.y, centre.y + slack.y)};
}

}  // namespace

ENGINE_COMPONENT(CameraController);

engine::Ref<engine::Camera> CameraController::getCamera() { return instance ? instance->_camera : nullptr; }

void CameraController::onWake() {
    instance = this;
    // A stage swap hands the listener over by itself; only the first stage has to switch on its own.
    if (const auto listener = get<engine::AudioListener>())
        listener->setEnabled(GameSystem::instance && GameSystem::instance->firstStarting);
}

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
    if (!GameSystem::instance) co_return;
    _camera = get<engine::Camera>();
    if (isScreenNarrow()) _camera->setOrthographicSize(GameSystem::calculateStageOrthographicSize());
    co_await engine::waitUntil([] { return SceneBackground::instance; }, token);
    shakeLoop(token).forget();
    initialized = true;
}

void CameraController::onLateUpdate() {
    // The last shake is taken off again, or a camera with no cart to follow would wander.
    const engine::Vec3 own = object().localPosition() - engine::Vec3(shownShake, 0);
    engine::Vec2 target = Player::instance ? Player::instance->object().localPosition() : own;
    if (SceneBackground::instance) target = keptOn(*SceneBackground::instance, target);
    shownShake = shakeOffset;
    object().setLocalPosition({target + shownShake, own.z});
}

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
