/*
 * Changes the music by clip name: doPlay ends the current piece through stopPlay and passes the
 * player it gets back, if any, to startPlay for reuse. _currentPlayer holds the piece that is
 * playing or fading in. One that fades out has already left that field, so the next piece gets a
 * new player and the two overlap.
 */
#include "Scripts/Utils/BGMManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Tween/Tweens.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(BGMManager);

void BGMManager::describe(engine::Fields<BGMManager>& fields) {
    ENGINE_FIELDS(fields, bgms, bgmPlayerTemplate);
    ENGINE_OPERATIONS(fields, doPlay, stopPlay);
}

void BGMManager::onWake() {
    instance = this;
    _bgmLib = {bgms, "Music"};
}

void BGMManager::doPlay(const std::string& clipName, float fadeinTime, float fadeoutTime) {
    if (_currentPlayer && _currentPlayer->clip.name == clipName) return;
    const auto stopped = stopPlay(fadeoutTime);
    if (!clipName.empty())
        startPlay(stopped, clipName, fadeinTime);
    else if (stopped)
        stopped->object().destroy();
}

engine::Ref<engine::AudioSource> BGMManager::stopPlay(float fadeoutTime) {
    auto player = std::exchange(_currentPlayer, {});
    if (!player) return {};
    // A fade-in may still be running on this player and would work against the fade-out or the
    // stop.
    engine::Tween::killAllOn(player);
    if (fadeoutTime <= 0) {
        player->stop();
        return player;
    }
    engine::tweenFade(player, 0, fadeoutTime).ease(engine::Ease::Linear).onComplete([player] {
        player->object().destroy();
    });
    return {};
}

void BGMManager::startPlay(engine::Ref<engine::AudioSource> audioSource, const std::string& clipName,
                           float fadeinTime) {
    const engine::Clip clip = _bgmLib.find(clipName);
    if (!clip) return engine::logError("BGMManager clipName not found error. : {}", clipName);

    if (!audioSource) audioSource = engine::instantiate(bgmPlayerTemplate, &object())->get<engine::AudioSource>();
    audioSource->clip = clip;
    const auto playAt = [audioSource](float volume) {
        audioSource->volume = volume;
        audioSource->play();
    };
    // A reused player keeps its old volume, so both branches set it: to 1 at once, or to 0 as the
    // fade begins.
    if (fadeinTime <= 0)
        playAt(1);
    else
        engine::tweenFade(audioSource, 1, fadeinTime).onStart([playAt] { playAt(0); });
    _currentPlayer = audioSource;
}

}  // namespace Kelvara::tolvane
