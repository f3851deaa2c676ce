#include "Scripts/UI/Overlays/MoviePlayer.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/VideoPlayer.h"
#include "Engine/UI/Button.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Overlays/UIMovieFrame.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(MoviePlayer);

void MoviePlayer::describe(engine::Fields<MoviePlayer>& fields) {
    ENGINE_FIELDS(fields, isSkipButtonEnabled, m_onFinish, noize_YAN_01_damStart, noize_YAN_01_damEnd,
                  noize_YAN_02_damStart, noize_YAN_02_damEnd, noize_YAN_DR_damStart, noize_YAN_DR_damEnd);
}

void MoviePlayer::onStart() {
    if (GameSystem::instance) GameSystem::instance->m_onStageExit.listen(this, &MoviePlayer::onStageExit);
}

engine::Ref<engine::Camera> MoviePlayer::getCamera() {
    const auto& cameras = engine::Camera::all();
    return cameras.size() == 1 ? engine::Ref(cameras.front()) : engine::Camera::forInterface();
}

void MoviePlayer::doPlay(const engine::Template& movie) {
    const engine::Ref<engine::Object> shown = engine::instantiate(movie, &UIMovieFrame::instance->object());
    cover.emplace(instanceId(), false);

    const auto button = shown->get<engine::Button>();
    button->onClick.listen(this, &MoviePlayer::onSkip);
    button->interactable = isSkipButtonEnabled;

    _videoInst = shown->get<engine::VideoPlayer>();
    _videoInst->onEnded.listen(this, [this, video = _videoInst] { onFinish(video); });
    _videoInst->play();
    if (!isSkipButtonEnabled) drainIfNoise(_videoInst->clip.name);
}

/// When two movies overlap, the one that has ended goes too, or its last picture would hide the stage for good.
void MoviePlayer::onFinish(const engine::Ref<engine::VideoPlayer>& video) {
    for (const auto& each : {video, _videoInst})
        if (each) each->object().destroy();
    letGo();
    m_onFinish.raise();
}

/// Every movie is played by a stage. Left to run, it would go on showing, sounding and decoding over the next stage,
/// and its end would finish for a stage that is gone.
void MoviePlayer::onStageExit() {
    if (!_videoInst) return;
    for (const auto& video : UIMovieFrame::instance->object().getAllInChildren<engine::VideoPlayer>())
        video->object().destroy();
    letGo();
}

void MoviePlayer::letGo() {
    _videoInst = {};
    cover.reset();
    isSkipButtonEnabled = false;
}

void MoviePlayer::onSkip() {
    if (isSkipButtonEnabled) onFinish(_videoInst);
}

void MoviePlayer::drainIfNoise(std::string_view clipName) {
    if (clipName == "YAN_01") noizeDamegeLoop(noize_YAN_01_damStart, noize_YAN_01_damEnd).forget();
    if (clipName == "YAN_02") noizeDamegeLoop(noize_YAN_02_damStart, noize_YAN_02_damEnd).forget();
    if (clipName == "YAN_DR") noizeDamegeLoop(noize_YAN_DR_damStart, noize_YAN_DR_damEnd).forget();
}

engine::Task<> MoviePlayer::noizeDamegeLoop(float start, float end) {
    if (_videoInst) co_await noizeDamLoopProc(_videoInst, start, end);
}

/// Only the gauge sinks while the movie runs. The play pays at the end, so that no game over cuts a movie short.
engine::Task<> MoviePlayer::noizeDamLoopProc(engine::Ref<engine::VideoPlayer> video, float start, float end) {
    const auto cost = static_cast<float>(GateKeeper::configuration().noizeDam);
    std::optional<LoopingRumble> rumble(std::in_place);
    while (video && video->isPlaying()) {
        if (const auto gauge = EgoGasGauge::instance; gauge && start < video->time() && video->time() <= end)
            gauge->setEgo(gauge->ego() - cost / (end - start) * engine::Time::delta());
        co_await engine::nextFrame();
    }
    rumble.reset();
    currentPlay().setEgoDiff(-cost);
}

}  // namespace Kelvara::tolvane
