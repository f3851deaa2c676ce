#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class AudioSource;
class Camera;
class Image;
class VideoPlayer;
}  // namespace engine

namespace Kelvara::tolvane {

/// Plays one movie with the screen kept awake, and destroys its object when the movie and its extra sound have ended.
class MovieUtil final : public engine::Component {
public:
    static void describe(engine::Fields<MovieUtil>& fields);

    bool isPlayOnAwake = true;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::AudioSource> extraAudioSource;  ///< Optional. Starts with the picture.
    engine::Ref<engine::Image> dispImage;               ///< Optional. Hidden until there is a picture to show on it.
    engine::Event<> m_onPrepare;
    engine::Event<> m_onFinish;  ///< Also raised for a movie that cannot be decoded.

    bool videoFinished = false;

    /// The only camera, or else the first that draws the world. Unset when there is neither.
    static engine::Ref<engine::Camera> getCamera();

private:
    void onEnable() override { initAndPlay(); }
    void onUpdate() override;
    void onDestroy() override;

    void initAndPlay();
    void onPrepare();
    void onStarted() { started = {}; }
    void onFinish();
    /// The player has logged the error, and goes on to its end.
    void onErrorReceived() {}

    engine::Subscription prepared, started, ended, failed;
};

}  // namespace Kelvara::tolvane
