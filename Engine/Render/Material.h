#pragma once

#include <string>

#include "Engine/Core/Color.h"

namespace engine {

/// How a sprite is coloured. Every renderer has its own.
struct Material {
    static constexpr std::string_view plainShader = "Sprites/Default";
    /// Draws as the plain one does, but tells effects that they may treat the sprite as they like.
    static constexpr std::string_view customShader = "Sprites/Default Custom";
    /// Leaves the sprite's own colours alone and draws a line of `color` around its shape.
    static constexpr std::string_view outlineShader = "Sprites/Outline";

    std::string shader{plainShader};
    Color color;             ///< Multiplies the sprite, or is the colour of its outline.
    float outlineWidth = 4;  ///< In canvas units.

    ENGINE_RECORD(shader, color, outlineWidth)
};

}  // namespace engine
