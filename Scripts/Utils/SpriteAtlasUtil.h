#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Gives its sprite renderer or image a sprite of an atlas, for only as long as it is enabled.
class SpriteAtlasUtil final : public engine::Component {
public:
    static void describe(engine::Fields<SpriteAtlasUtil>& fields);

    engine::Atlas atlas;
    std::string spriteName;

    void setSprite();
    void removeSprite();

private:
    void onEnable() override { setSprite(); }
    void onDisable() override { removeSprite(); }
};

}  // namespace Kelvara::tolvane
