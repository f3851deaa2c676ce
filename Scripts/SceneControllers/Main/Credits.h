#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace engine {
class AudioSource;
class Button;
class Image;
}  // namespace engine

namespace Kelvara::tolvane {

/// Fades the credits in, keeps the screen awake while they roll, and fades them out for the title. Times are seconds.
class Credits final : public engine::Component {
public:
    static void describe(engine::Fields<Credits>& fields);

    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::Image> cover;
    engine::Ref<engine::AudioSource> bgm;
    float fadeinDuration = 3.2F;
    float fadeoutDuration = 2.2F;
    std::string jumpSceneName = "title";
    engine::Template inputControllerPrefab;

    /// Only the first call counts.
    void goTitle();

private:
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

    void doJump();

    bool isGoTitle = false;
    bool isNexting = false;
};

}  // namespace Kelvara::tolvane
