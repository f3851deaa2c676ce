#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/SpriteMask.h"

namespace engine {
namespace {

constexpr int outlineCopies = 12;

/// A convex polygon: a rectangle, less what two straight cuts take away.
struct Shard {
    /// What is left on the right hand of someone at the origin who looks along `direction`.
    Shard rightOf(Vec2 direction) const {
        const auto side = [direction](Vec2 point) { return point.x * direction.y - point.y * direction.x; };
        Shard kept;
        for (std::size_t index = 0; index < count; ++index) {
            const Vec2 from = corners[index];
            const Vec2 to = corners[(index + 1) % count];
            if (side(from) >= 0) kept.corners[kept.count++] = from;
            if (side(from) * side(to) < 0) {
                kept.corners[kept.count++] = lerp(from, to, side(from) / (side(from) - side(to)));
            }
        }
        return kept;
    }

    /// A cut adds one corner, and rounding may double what there was.
    static constexpr std::size_t mostCorners = 16;
    std::array<Vec2, mostCorners> corners{};
    std::size_t count = 0;
};

/// The direction of a clock's hand after this share of a turn.
Vec2 handAt(float turns) { return {std::sin(turns * 2 * pi), std::cos(turns * 2 * pi)}; }

}  // namespace

ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::describe(Fields<SpriteRenderer>& fields) {
    fields.inherit<Drawable>();
    ENGINE_FIELDS(fields, sprite, color, flipX, material, masks);
    fields.shorthand("sprite");
}

void SpriteRenderer::onRead(const Json& values) {
    constexpr std::string_view shaders[] = {Material::plainShader, Material::customShader, Material::outlineShader};
    if (std::ranges::count(shaders, material.shader) == 0) {
        failUnknown(values, "there is no shader named", material.shader, shaders);
    }
}

Rect SpriteRenderer::area() const {
    const Rect rect = sprite.worldRect();
    return flipX ? Rect{{-rect.min.x, rect.min.y}, {-rect.size.x, rect.size.y}} : rect;
}

Rect SpriteRenderer::bounds() const {
    const Rect rect = area();
    return {glm::min(rect.min, rect.max()), glm::abs(rect.size)};
}

void SpriteRenderer::draw(DrawList& list, const Camera&) {
    if (!sprite) return;
    const bool isOutlined = material.shader == Material::outlineShader;
    const Color tint = isOutlined ? color : color * material.color;
    if (masks.empty()) {
        if (isOutlined) drawOutline(list);
        list.drawSprite(sprite, area(), tint);
    }
    for (const Ref<SpriteMask>& mask : masks) {
        if (mask && mask->isRunning()) drawThrough(*mask, list, tint);
    }
}

void SpriteRenderer::drawOutline(DrawList& list) const {
    // About a third of the copies overlap in any spot of the line, and together they should make up its alpha.
    const float opacity = clamp01(material.color.a * color.a);
    const Color ink = material.color.withAlpha(1 - std::pow(1 - opacity, 3.0F / outlineCopies));
    const Rect rect = area();
    for (int copy = 0; copy < outlineCopies; ++copy) {
        const Vec2 direction = handAt(static_cast<float>(copy) / outlineCopies);
        const Vec2 shift = direction * material.outlineWidth / Sprite::unitsPerWorldUnit;
        list.drawTexture(sprite.silhouette(), {rect.min + shift, rect.size}, ink);
    }
}

void SpriteRenderer::drawThrough(const SpriteMask& mask, DrawList& list, Color tint) const {
    const Rect rect = area();
    const Affine pictureToLocal{{rect.size.x, 0}, {0, rect.size.y}, rect.min};
    const Affine pictureToMask = mask.object().localToWorld().inverse() * object().localToWorld() * pictureToLocal;
    const Affine maskToPicture = pictureToMask.inverse();
    const Shard picture{{pictureToMask.point({0, 0}), pictureToMask.point({1, 0}), pictureToMask.point({1, 1}),
                         pictureToMask.point({0, 1})},
                        4};

    // Only a slice of up to half a turn is convex, so the opening is drawn as two.
    const float half = clamp01(1 - mask.alphaCutoff) / 2;
    if (half == 0) return;
    for (const float start : {0.0F, half}) {
        const Shard slice = picture.rightOf(handAt(start)).rightOf(-handAt(start + half));
        std::array<DrawList::Corner, Shard::mostCorners> corners;
        for (std::size_t index = 0; index < slice.count; ++index) {
            const Vec2 point = maskToPicture.point(slice.corners[index]);
            corners[index] = {pictureToLocal.point(point), tint, point};
        }
        list.fillPolygon(std::span(corners).first(slice.count), sprite.texture());
    }
}

}  // namespace engine
