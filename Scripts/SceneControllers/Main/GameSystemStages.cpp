/*
 * Moves the play from stage to stage while the hub's own scene stays loaded. `requestSwap` drops a
 * request, starts it or keeps it in `heldSwap`, depending on `transit` and the cause.
 * `doSwapStage` unloads the old stage, loads the new one and then starts what was held. The audio
 * listener travels along: the music player has it between stages, and a camera or the player takes
 * it back. The first stage comes through the shorter `loadStage`, which neither saves nor raises
 * events.
 */
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"
#include "Scripts/SceneControllers/Parrts/SceneBackground.h"
#include "Scripts/SceneControllers/Player/Player.h"
#include "Scripts/UI/Menus/UIMapView.h"
#include "Scripts/UI/Overlays/StageInvisibler.h"
#include "Scripts/UI/Overlays/UIMovieFrame.h"
#include "Scripts/UI/Overlays/UITelescope.h"
#include "Scripts/Utils/BGMManager.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

/// False when there is no such component, or no listener beside it.
bool switchListener(const engine::Ref<engine::Component>& carrier, bool isOn) {
    const auto listener = carrier ? carrier->get<engine::AudioListener>() : nullptr;
    if (listener) listener->setEnabled(isOn);
    return static_cast<bool>(listener);
}

/// The music player listens while there is no stage.
void takeListenerFromStage() {
    // The stage's listener goes off before the music player's goes on, so that the two do not
    // overlap.
    if (Player::instance)
        switchListener(Player::instance, false);
    else
        for (engine::Camera* camera : engine::Camera::all()) switchListener(camera, false);
    switchListener(BGMManager::instance, true);
}

bool switchFirstCameraListenerOn() {
    // Stops at the first camera that has a listener, so no second one is switched on.
    return std::ranges::any_of(engine::Camera::all(), [](auto* camera) { return switchListener(camera, true); });
}

bool isCartReady() { return Player::instance && Player::instance->initialized; }

bool isStageWithoutCart() { return Stage::instance && (Stage::instance->isFPMode || Stage::instance->isMovieMode); }

}  // namespace

std::string GameSystem::getStartScene() const {
    // The rules are tried in order. A variable that was never set reads as 0, so its rule does not
    // hold.
    for (const StartSceneDataSet& rule : startScenes)
        if (playData.loadScriptVal(PlayDataSet::variableKey(rule.placeID, rule.valueID), 0) > 0) return rule.sceneName;
    return startStageName;
}

engine::Task<> GameSystem::loadStage() {
    transit = Transit::arriving;
    currentStageName = startStageName = getStartScene();
    const engine::SceneRequest load = engine::scenes().load(currentStageName, engine::LoadMode::additive);
    co_await engine::waitUntil([&] { return load.isDone(); });
    firstStarting = false;
    // Requests made while the first stage was loading have been held, and the one that was kept
    // starts now.
    startHeldSwap();
}

void GameSystem::moveStage(std::string_view nextStageName, int enterExitIndex) {
    const std::string_view name = engine::trim(nextStageName);
    if (instance && !name.empty()) instance->doMoveStage(std::string(name), enterExitIndex);
}

void GameSystem::doMoveStage(const std::string& newStageName, int entrance) {
    requestSwap({.stageName = newStageName, .entrance = entrance});
}

void GameSystem::requestSwap(SwapRequest request) {
    if (playData.isDead && request.cause != Cause::death) return;
    // Only travel is dropped here. An accident or a death goes on to be held until the new stage
    // is in.
    if (transit == Transit::leaving && request.cause == Cause::travel) return;
    // Checked before anything is unloaded, so a wrong name leaves the player where they are.
    if (!engine::content().has("scene", request.stageName))
        return engine::logError("there is no stage \"{}\" to go to", request.stageName);

    // Between equals the earlier request stays: a held journey gives way to an accident, but not
    // to a second journey.
    if (transit == Transit::none)
        doSwapStage(std::move(request.stageName), request.entrance).forget();
    else if (!heldSwap || request.cause > heldSwap->cause)
        heldSwap = std::move(request);
}

void GameSystem::startHeldSwap() {
    // Must be reset first, or `requestSwap` would hold the request again. The request also passes
    // its tests anew, so a journey held before a death is dropped.
    transit = Transit::none;
    if (auto request = std::exchange(heldSwap, std::nullopt)) requestSwap(std::move(*request));
}

engine::Task<> GameSystem::doSwapStage(std::string newStageName, int entrance) {
    // Set before the exit event, so that a listener asking for travel is refused instead of
    // starting a second swap.
    transit = Transit::leaving;
    m_onStageExit.raise();
    isStageLoading = true;
    takeListenerFromStage();
    StageInvisibler::setVisible(false, true);
    const engine::SceneRequest unload = engine::scenes().unload(currentStageName);
    engine::guarded(this, GateKeeper::saveNow);  // A save that fails must not strand the player between two stages.
    co_await engine::waitUntil([&] { return unload.isDone(); });
    if (UITelescope::instance) UITelescope::instance->close(true);
    audioPlayOnExitStage();

    // From here on, travel requests are held, not dropped. This and the entrance are set before
    // loading begins, because the new stage may ask for either while it wakes.
    transit = Transit::arriving;
    currentStageName = std::move(newStageName);
    enterExitIndex = entrance;
    const engine::SceneRequest load = engine::scenes().load(currentStageName, engine::LoadMode::additive);
    co_await engine::waitUntil([&] { return load.isDone(); });
    co_await handListenerToStage();
    isStageLoading = false;
    m_onStageEnter.raise();
    // Comes after the enter event, so that a journey requested by one of its listeners is held
    // first and then started here.
    startHeldSwap();
}

engine::Task<> GameSystem::handListenerToStage() {
    if (!switchFirstCameraListenerOn()) {
        // No camera listens, so the player must. A stage in first-person or movie mode also ends
        // the wait, since it may never have a ready player.
        co_await engine::waitUntil([] { return isCartReady() || isStageWithoutCart(); });
        if (!isCartReady() || !switchListener(Player::instance, true)) co_return;
    }
    // Reached only once the stage has a listener. On the early return the music player keeps its
    // own, so something still listens.
    switchListener(BGMManager::instance, false);
}

void GameSystem::audioPlayOnExitStage() {
    // The queue is emptied as it is read, so the next swap does not repeat these sounds.
    for (const engine::Clip& clip : std::exchange(stageExitPlaySERequests, {}))
        CommonHelper::audioPlayAndDestroy(sePrefab, clip).forget();
}

float GameSystem::calculateStageOrthographicSize() {
    const auto canvas = UIMapView::instance->getUICanvasScaler();
    const float screenHeight = 2 * canvas->camera->halfHeight;
    const float frameHeight = UIMovieFrame::instance->get<engine::Box>()->worldRect().size.y;
    const float frameScale = frameHeight / SceneBackground::baseScreenSize.y;
    // Turns the margin above the frame into stage units. With a screen 10 high, a frame 8 high and
    // a base height of 800, the scale is 0.01; the margin of 1 is then 100 pixels, or 1 unit at
    // 100 pixels per unit. A frame as high as the screen adds nothing.
    const float marginAbove = (screenHeight - frameHeight) / 2 / frameScale / canvas->referencePixelsPerUnit;
    return CameraController::defaultOrthographicSize + marginAbove;
}

}  // namespace Kelvara::tolvane
