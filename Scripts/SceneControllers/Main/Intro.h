#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Scripts/Scenario/ScenarioTextsData.h"
#include "Scripts/SceneControllers/Main/IntroBlock.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

/// Tells a new game's first words, block by block, over a picture that draws slowly nearer. The picture and the music
/// keep their own time, however long the text is. Times are seconds.
class Intro final : public engine::Component {
public:
    static void describe(engine::Fields<Intro>& fields);

    engine::Ref<engine::Button> skipButton;
    ScenarioTextsData textsData;
    std::string placeID = "intro";
    std::string messageID = "msg";
    engine::Ref<engine::AudioSource> bgm;

    engine::Ref<engine::Text> messageDispBottom;
    engine::Ref<engine::Text> messageDispCenter;
    float messageStartDelay = 1.6F;
    float messageFadeInTime = 0.75F;
    float messageFadeOutTime = 0.8F;

    engine::Ref<engine::Image> machine2;  ///< The picture.
    float fadeInTime = 1.5F;
    engine::Vec2 startSize{200, 200};
    engine::Vec2 endSize{1080, 1080};
    float zoomDuration = 47;
    float fadeOutTime = 1.8F;  ///< The last part of the zoom. The music stops as it begins.

    /// Notes in the save document that the intro has been seen, and goes on to the opening.
    void doNextScene();

private:
    void onWake() override { init(); }
    void onEnable() override;
    void onStart() override { sequence(textsData.getText(placeID, messageID)).forget(); }
    void onDestroy() override;

    void init();
    engine::Task<> sequence(std::string messageTexts);
    void playPicture();
    engine::Task<> showBlock(IntroBlock block);
    void doLoadStart();

    bool isNexting = false;
};

}  // namespace Kelvara::tolvane
