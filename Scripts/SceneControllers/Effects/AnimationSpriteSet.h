#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"

namespace Kelvara::tolvane {

/// One frame of an animation.
struct AnimationSpriteSet {
    float time = 0;  ///< Seconds.
    engine::Sprite sprites;

    ENGINE_RECORD(time, sprites)
};

/// The frames of one animation.
struct AnimationSpritesSet {
    std::vector<AnimationSpriteSet> sprites;

    ENGINE_RECORD(sprites)
};

}  // namespace Kelvara::tolvane
