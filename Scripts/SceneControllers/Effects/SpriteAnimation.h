#pragma once

#include "Engine/Audio/Clip.h"
#include "Engine/Scene/Component.h"
#include "Scripts/SceneControllers/Effects/AnimationSpriteSet.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Kelvara::tolvane {

/// Plays timed frames, and a sound, on its object's sprite renderer or image. Disabling it ends the play, and so does
/// starting another; neither raises `m_onFinish`.
class SpriteAnimation final : public engine::Component {
public:
    static void describe(engine::Fields<SpriteAnimation>& fields);

    static constexpr int endless = -1;

    std::string id;
    bool isPlayOnStart = true;  ///< Plays whenever it is enabled.
    int loop = 0;               ///< How often the frames are played: at least once, or `endless`.
    float startDelay = 0;
    std::vector<AnimationSpriteSet> sprites;  ///< A frame without a sprite takes no time.
    engine::Template SEPrefab;
    engine::Clip SEClip;
    engine::Event<> m_onFrame;
    engine::Event<> m_onFinish;

    void doPlay() { doPlayLoop().forget(); }
    engine::Task<> doPlayAsync() { return doPlayLoop(); }
    engine::Task<> doPlayLoop();
    /// The frames' seconds times `loop`, so 0 when that is.
    float mathAnimationTotalTime() const;

    void startPlayAudio();
    /// Cuts a looping sound short and lets any other finish.
    void stopAudio();
    void setSprite(const engine::Sprite& sprite);

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override { cancelPlay(); }
    void cancelPlay();
    engine::Task<> removeWhenSilent(engine::Ref<engine::Object> sound);

    engine::Ref<engine::Image> _img;
    engine::Ref<engine::SpriteRenderer> _sr;
    int loopCount = 0;
    engine::CancelSource animTaskCancel;
    engine::Ref<engine::Object> _se;
};

}  // namespace Kelvara::tolvane
