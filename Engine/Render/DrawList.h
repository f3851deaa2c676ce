#pragma once

#include <memory>
#include <optional>
#include <span>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Platform/Geometry.h"

namespace engine {

class Sprite;

/// Collects a frame, back to front, into as few batches as its order allows. It needs no window, and once it has grown
/// it allocates nothing. Shapes are given in the space of the current transform, y up.
class DrawList {
public:
    /// All of a texture. Its parts are given as fractions from the lower left.
    static constexpr Rect whole{{0, 0}, {1, 1}};

    struct Corner {
        Vec2 position;
        Color color;
        Vec2 texturePoint{};
    };

    /// Forgets the last frame.
    void begin(Vec2 screenSize, Color background);
    /// What follows is seen through this mapping, within this area of the screen. Resets transform and clip.
    void setView(const Affine& worldToScreen, const Rect& screenArea);
    void setTransform(const Affine& localToWorld);
    /// What follows shows only inside this rectangle of the world; with none, everywhere in the view.
    void setClip(const std::optional<Rect>& worldArea);

    void fillRect(const Rect& area, Color color) { drawTexture(nullptr, area, color); }
    /// A convex polygon with the colours of its corners blended across it, textured unless `texture` is null.
    void fillPolygon(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture = nullptr);
    void drawTexture(const std::shared_ptr<Texture>& texture, const Rect& area, Color color, const Rect& part = whole);
    /// Stretches a sprite, or a part of it, over the area. An empty sprite draws nothing.
    void drawSprite(const Sprite& sprite, const Rect& area, Color color, const Rect& part = whole);
    /// Stretches only the sprite's middle. Its border keeps its size, unless the area is too small for that.
    void drawSliced(const Sprite& sprite, const Rect& area, Color color);
    /// Multiplies the brightness of all that is in the view so far by two to the power of `stops`.
    void expose(float stops);

    /// How many pixels a unit of the current transform covers: the width to give a soft edge is one over this.
    [[nodiscard]] float pixelsPerUnit() const { return density; }
    /// Whether the current transform only moves, and scales both axes alike.
    [[nodiscard]] bool isUpright() const { return upright; }
    [[nodiscard]] Vec2 toScreen(Vec2 point) const { return localToScreen.point(point); }
    /// False when the area is certainly outside the clip.
    [[nodiscard]] bool mayShow(const Rect& area) const;

    [[nodiscard]] const Geometry& geometry() const { return frame; }

private:
    void addFan(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture, Geometry::Blend blend);
    void addRect(const std::shared_ptr<Texture>& texture, const Rect& area, Color color, const Rect& part,
                 Geometry::Blend blend);
    [[nodiscard]] Geometry::Vertex toVertex(const Corner& corner) const;
    void clipTo(Vec2 low, Vec2 high);

    Geometry frame;
    Affine view;
    Rect viewArea;
    Affine localToScreen;
    Rect clipArea;  ///< On the screen, in whole pixels.
    float density = 1;
    bool upright = true;
};

}  // namespace engine
