#pragma once

#include "Engine/UI/Graphic.h"

namespace engine {

/// A rounded rectangle with a fill, an outline inside its edge and a glow outside it.
class Shape final : public Graphic {
public:
    static void describe(Fields<Shape>& fields);

    Color fillColor;
    float radius = 0;  ///< Of the corners; at most half the shorter side is used.
    Color outlineColor;
    float outlineWidth = 0;
    Color glowColor;
    float glowWidth = 0;

    /// Multiplies the whole shape, as `color` does. Every shape has its own, for effects to animate.
    Color materialColor;

    void draw(DrawList& list, const Surface& surface) override;
};

}  // namespace engine
