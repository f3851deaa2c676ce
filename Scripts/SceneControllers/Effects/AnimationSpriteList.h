#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Kelvara::tolvane {

/// Shows the sprite at `index`, for something else to animate. An index outside the list changes nothing.
class AnimationSpriteList final : public engine::Component {
public:
    static void describe(engine::Fields<AnimationSpriteList>& fields);

    int index = 0;
    std::vector<engine::Sprite> sprites;

    /// How a scene's events and scripts animate the index.
    void setIndex(int newIndex) { index = newIndex; }
    void uodateSprite();

private:
    void onWake() override;
    void onUpdate() override;

    int currentIndex = 0;
    engine::Ref<engine::SpriteRenderer> targetSR;
};

}  // namespace Kelvara::tolvane
