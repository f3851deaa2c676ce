#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Gives its sprite renderer or image the sprite meant for Android, if there is one, on waking.
class SpriteChangeByPlatform final : public engine::Component {
public:
    static void describe(engine::Fields<SpriteChangeByPlatform>& fields);

    engine::Sprite iOS;
    engine::Sprite android;
    engine::Sprite windows;

private:
    void onWake() override;
};

}  // namespace Kelvara::tolvane
