/*
 * Takes a movie from start to clean-up through the player's events. Enabling the component
 * subscribes and may start playback, preparation reveals the picture and starts the extra sound,
 * and the end sets a flag. The update polls that flag and destroys the object.
 */
#include "Scripts/Utils/MovieUtil.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/VideoPlayer.h"
#include "Engine/UI/Image.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(MovieUtil);

void MovieUtil::describe(engine::Fields<MovieUtil>& fields) {
    ENGINE_FIELDS(fields, isPlayOnAwake, videoPlayer, extraAudioSource, dispImage, m_onPrepare, m_onFinish);
}

engine::Ref<engine::Camera> MovieUtil::getCamera() {
    const auto& cameras = engine::Camera::all();
    return cameras.size() == 1 ? engine::Ref(cameras.front()) : engine::Camera::forWorld();
}

void MovieUtil::initAndPlay() {
    // Without a player nothing is subscribed, so the object is never destroyed from here.
    if (!videoPlayer) return;
    if (dispImage) dispImage->setEnabled(false);
    engine::Screen::allowSleep(false);
    videoPlayer->targetCamera = getCamera();
    // Subscribed before `play`, so that no event of the playback is missed.
    prepared = videoPlayer->onPrepared.subscribe(this, &MovieUtil::onPrepare);
    started = videoPlayer->onStarted.subscribe(this, &MovieUtil::onStarted);
    ended = videoPlayer->onEnded.subscribe(this, &MovieUtil::onFinish);
    failed = videoPlayer->onError.subscribe(this, &MovieUtil::onErrorReceived);
    if (isPlayOnAwake) videoPlayer->play();
}

void MovieUtil::onPrepare() {
    if (dispImage) {
        dispImage->movie = videoPlayer;
        dispImage->setEnabled(true);
    }
    prepared = {};
    m_onPrepare.raise();
    if (extraAudioSource) extraAudioSource->play();
}

void MovieUtil::onFinish() {
    engine::Screen::allowSleep(true);
    ended = {};
    failed = {};
    // The object is not destroyed yet, because the extra sound may outlast the picture.
    videoFinished = true;
    m_onFinish.raise();
}

void MovieUtil::onUpdate() {
    if (videoFinished && !(extraAudioSource && extraAudioSource->isPlaying())) object().destroy();
}

// Covers a movie cut short before `onFinish` could allow sleep again.
void MovieUtil::onDestroy() { engine::Screen::allowSleep(true); }

}  // namespace Kelvara::tolvane
