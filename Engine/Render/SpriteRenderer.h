#pragma once

#include <vector>

#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tweenable.h"

namespace engine {

class SpriteMask;

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Drawable, public Fadeable {
public:
    static void describe(Fields<SpriteRenderer>& fields);

    Sprite sprite;
    Color color;
    bool flipX = false;  ///< Mirrors the sprite about its pivot.
    Material material;
    /// When there are any, the sprite shows only where one of them is open.
    std::vector<Ref<SpriteMask>> masks;

    /// Where the sprite lies in the object's own space.
    Rect bounds() const;

    float alpha() const override { return color.a; }
    void setAlpha(float alpha) override { color.a = alpha; }

    void draw(DrawList& list, const Camera& camera) override;

private:
    void onRead(const Json& values) override;
    void drawOutline(DrawList& list) const;
    void drawThrough(const SpriteMask& mask, DrawList& list, Color tint) const;
    /// The sprite's rectangle with `min` at the picture's lower left, so of negative width when flipped.
    Rect area() const;
};

}  // namespace engine
