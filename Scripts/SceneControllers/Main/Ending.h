#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace engine {
class AudioSource;
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Kelvara::tolvane {

/// The last screen of the story. There is no hub here, so its music is chosen by the play as it was last saved. Times
/// are seconds.
class Ending final : public engine::Component {
public:
    static void describe(engine::Fields<Ending>& fields);

    engine::Ref<engine::CanvasGroup> set1;   ///< The screen.
    engine::Ref<engine::Button> nextButton;  ///< Appears once the screen has faded in.
    engine::Ref<engine::Image> cover;
    float set1FadeinDuration1 = 7.2F;  ///< Of the picture and the ambient sound.
    float set1FadeoutDuration = 2.8F;  ///< Of the picture.
    float set2FadeoutDuration = 2.8F;  ///< Of the music and the ambient sound.
    std::string jumpSceneName;
    engine::Ref<engine::AudioSource> bgm1;
    engine::Ref<engine::AudioSource> bgm2;       ///< For a play in which the Yome lives at the depot.
    engine::Ref<engine::AudioSource> ambientSE;  ///< Optional.

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void fadeIn();
    void playAudio();
    void doPlayAudio(const engine::Ref<engine::AudioSource>& bgm);
    void onNextButton();
    void fadeOut();
    void doFadeoutAudio();
    void doJump();

    int sequence = 0;  ///< Counts the presses of the next button.
    engine::Ref<engine::AudioSource> currentBGM;
    bool isNexting = false;
};

}  // namespace Kelvara::tolvane
