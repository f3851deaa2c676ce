#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Kelvara::tolvane {

/// Runs the tint of a plain sprite through a gradient, once.
class SpriteColorFader final : public engine::Component {
public:
    static void describe(engine::Fields<SpriteColorFader>& fields);

    bool isStartup = true;  ///< Fades whenever it is enabled.
    float fadeTime = 1;
    engine::Gradient fadeColor;

    void doFade() { doFadeAsync().forget(); }
    /// During a fade, it only sends that one back to the start.
    engine::Task<> doFadeAsync();

private:
    void onEnable() override;
    void showColorAt(float position);

    engine::Ref<engine::SpriteRenderer> renderer;
    bool isFadeing = false;
    float evoluate = 0;
};

}  // namespace Kelvara::tolvane
