#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Scripts/UI/Base/Guards.h"

namespace engine {
class Camera;
class VideoPlayer;
}  // namespace engine

namespace Kelvara::tolvane {

/// Plays movies in the frame between the side panels. Sitting through one of the three noise movies costs ego.
class MoviePlayer final : public engine::Component {
public:
    static void describe(engine::Fields<MoviePlayer>& fields);

    static inline engine::Ref<MoviePlayer> instance;

    bool isSkipButtonEnabled = false;  ///< Set it before each play. A movie that can be skipped costs nothing.
    engine::Event<> m_onFinish;        ///< The movie has ended or been skipped.

    // The seconds of each noise movie during which the gauge sinks.
    float noize_YAN_01_damStart = 2.53F;
    float noize_YAN_01_damEnd = 26.13F;
    float noize_YAN_02_damStart = 2.53F;
    float noize_YAN_02_damEnd = 49.7F;
    float noize_YAN_DR_damStart = 0;
    float noize_YAN_DR_damEnd = 10.9F;

    /// The template's root carries a video player, and a button that fills the frame. There is no queue: a second
    /// movie starts over the first. Leaving the stage ends the movie without finishing it.
    void doPlay(const engine::Template& movie);

    /// The only camera, or else the interface's.
    static engine::Ref<engine::Camera> getCamera();

private:
    void onWake() override { instance = this; }
    void onStart() override;
    void onStageExit();
    void onFinish(const engine::Ref<engine::VideoPlayer>& video);
    void onSkip();
    /// What the player holds for the movie that has just gone.
    void letGo();

    void drainIfNoise(std::string_view clipName);
    engine::Task<> noizeDamegeLoop(float start, float end);
    engine::Task<> noizeDamLoopProc(engine::Ref<engine::VideoPlayer> video, float start, float end);

    engine::Ref<engine::VideoPlayer> _videoInst;
    std::optional<CoverRequest> cover;
};

}  // namespace Kelvara::tolvane
