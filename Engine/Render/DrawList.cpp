/*
 * Turns shapes into triangles in screen space and appends them to one frame. `begin` empties the
 * frame, `setView` stores a camera's mapping and area, and `setTransform` and `setClip` refine
 * that, so they come after it. Rectangles and sprites, sliced or not, come down to `addRect`, and
 * that and `fillPolygon` to `addFan`, which writes the vertices and opens the batches. Points keep
 * y up until `toVertex` flips them.
 */
#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Platform/Texture.h"
#include "Engine/Render/Sprite.h"

namespace engine {
namespace {

constexpr float mostStops = 8;

Geometry::Rgba premultiplied(Color color) {
    const float scale = clamp01(color.a) * 255;
    const auto byte = [scale](float share) { return static_cast<std::uint8_t>(clamp01(share) * scale + 0.5F); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// The four lines that cut one axis of a sliced sprite, on the area and on the texture.
struct Cuts {
    // `squeeze` narrows the borders on the area but not on the texture, so a cramped border still
    // shows its whole picture.
    Cuts(float start, float length, float spriteLength, float near, float far, float squeeze)
        : area{start, start + near * squeeze, start + length - far * squeeze, start + length},
          texture{0, near / spriteLength, 1 - far / spriteLength, 1} {}

    std::array<float, 4> area;
    std::array<float, 4> texture;
};

Rect cellOf(const std::array<float, 4>& xs, const std::array<float, 4>& ys, std::size_t column, std::size_t row) {
    return {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
}

}  // namespace

void DrawList::begin(Vec2 screenSize, Color background) {
    frame.width = static_cast<int>(screenSize.x);
    frame.height = static_cast<int>(screenSize.y);
    frame.background = premultiplied(background);
    frame.batches.clear();
    frame.vertices.clear();
    setView({}, {{}, screenSize});
}

void DrawList::setView(const Affine& worldToScreen, const Rect& screenArea) {
    view = worldToScreen;
    viewArea = screenArea;
    setTransform({});
    setClip(std::nullopt);
}

void DrawList::setTransform(const Affine& localToWorld) {
    constexpr float tolerance = 1e-3F;
    localToScreen = view * localToWorld;
    const Vec2 across = localToScreen.xAxis;
    const Vec2 up = localToScreen.yAxis;
    // With a scale of 2 across and 3 up the density is 3, and as 2 is not above 2.997 the
    // transform is not upright. A mirrored axis fails too, being negative.
    density = std::max(glm::length(across), glm::length(up));
    upright = std::min(across.x, up.y) > density * (1 - tolerance) && std::abs(across.y) < density * tolerance;
}

void DrawList::setClip(const std::optional<Rect>& worldArea) {
    if (!worldArea) return clipTo(viewArea.min, viewArea.max());
    // Maps by the view alone, so the clip does not depend on the current transform. Two corners
    // suffice as long as the view does not turn.
    clipTo(view.point(worldArea->min), view.point(worldArea->max()));
}

void DrawList::clipTo(Vec2 low, Vec2 high) {
    const auto within = [end = viewArea.max()](Vec2 point, Vec2 start) {
        return Vec2(roundToInt(std::min(std::max(start.x, point.x), end.x)),
                    roundToInt(std::min(std::max(start.y, point.y), end.y)));
    };
    // The first corner is the lower limit for the second, so an area outside the view shrinks to
    // size 0, not below. Rounding both ends, rather than the size, makes areas that share an edge
    // meet on the same pixel.
    const Vec2 corner = within(low, viewArea.min);
    clipArea = {corner, within(high, corner) - corner};
}

bool DrawList::mayShow(const Rect& area) const {
    const Vec2 across = localToScreen.xAxis * area.size.x;
    const Vec2 up = localToScreen.yAxis * area.size.y;
    // Compares twice the distance of the centres with the sum of the full widths, which saves
    // halving both. An upright area 10 wide and a clip 100 wide overlap while their centres are
    // less than 55 apart.
    const Vec2 apart = (toScreen(area.center()) - clipArea.center()) * 2.0F;
    return std::abs(apart.x) < std::abs(across.x) + std::abs(up.x) + clipArea.size.x &&
           std::abs(apart.y) < std::abs(across.y) + std::abs(up.y) + clipArea.size.y;
}

void DrawList::fillPolygon(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture) {
    if (std::ranges::any_of(corners, [](const Corner& corner) { return corner.color.a > 0; })) {
        addFan(corners, texture, Geometry::Blend::Over);
    }
}

void DrawList::drawTexture(const std::shared_ptr<Texture>& texture, const Rect& area, Color color, const Rect& part) {
    if (color.a > 0 && mayShow(area)) addRect(texture, area, color, part, Geometry::Blend::Over);
}

void DrawList::drawSprite(const Sprite& sprite, const Rect& area, Color color, const Rect& part) {
    if (sprite) drawTexture(sprite.texture(), area, color, part);
}

void DrawList::drawSliced(const Sprite& sprite, const Rect& area, Color color) {
    if (!sprite) return;
    const auto [left, bottom, right, top] = sprite.border();
    const auto room = [](float length, float border) { return border > 0 ? clamp01(length / border) : 1; };
    // Both axes share the tighter squeeze, so corners keep their proportions. Borders of 20 and 20
    // in a width of 30 give 0.75: each becomes 15 wide and the middle column, left with no width,
    // is skipped below.
    const float squeeze = std::min(room(area.size.x, left + right), room(area.size.y, bottom + top));
    const Cuts xs(area.min.x, area.size.x, sprite.size().x, left, right, squeeze);
    const Cuts ys(area.min.y, area.size.y, sprite.size().y, bottom, top, squeeze);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell = cellOf(xs.area, ys.area, column, row);
            if (cell.size.x <= 0 || cell.size.y <= 0) continue;
            drawSprite(sprite, cell, color, cellOf(xs.texture, ys.texture, column, row));
        }
    }
}

void DrawList::expose(float stops) {
    // Works in screen coordinates from here on and leaves the list that way, so `setView` is due
    // before anything more is drawn in the world.
    setView({}, viewArea);
    // Black with this alpha leaves two to the power of `stops` of the picture: at -1 it is half
    // covered.
    if (stops < 0) fillRect(viewArea, {0, 0, 0, 1 - std::exp2(stops)});
    // Blending can at most double, so it takes a pass for every stop.
    for (float left = std::min(stops, mostStops); left > 0; left -= 1) {
        // For 2.5 stops the passes have alphas of 1, 1 and 0.414, which multiply the picture by 2,
        // 2 and 1.414, or 5.66 in all.
        addRect(nullptr, viewArea, {1, 1, 1, std::exp2(std::min(left, 1.0F)) - 1}, whole, Geometry::Blend::Brighten);
    }
}

void DrawList::addRect(const std::shared_ptr<Texture>& texture, const Rect& area, Color color, const Rect& part,
                       Geometry::Blend blend) {
    const Vec2 end = area.max();
    const Vec2 partEnd = part.max();
    const Corner corners[] = {{area.min, color, part.min},
                              {{end.x, area.min.y}, color, {partEnd.x, part.min.y}},
                              {end, color, partEnd},
                              {{area.min.x, end.y}, color, {part.min.x, partEnd.y}}};
    addFan(corners, texture, blend);
}

void DrawList::addFan(std::span<const Corner> corners, const std::shared_ptr<Texture>& texture, Geometry::Blend blend) {
    if (corners.size() < 3 || clipArea.size.x <= 0 || clipArea.size.y <= 0) return;
    // The clip counts from the top: in a frame 1080 high, an area from y 100 to 300 starts at 780.
    const Geometry::Clip clip{static_cast<int>(clipArea.min.x), frame.height - static_cast<int>(clipArea.max().y),
                              static_cast<int>(clipArea.size.x), static_cast<int>(clipArea.size.y)};
    const Geometry::Batch* last = frame.batches.empty() ? nullptr : &frame.batches.back();
    // Joins the last batch or none, since joining an earlier one would break the back-to-front
    // order.
    if (last == nullptr || last->texture != texture || last->clip != clip || last->blend != blend) {
        frame.batches.push_back({texture, texture ? texture->revision() : 0, clip, blend, 0});
    }

    const Geometry::Vertex hub = toVertex(corners[0]);
    Geometry::Vertex previous = toVertex(corners[1]);
    // Every triangle starts at the first corner, which is why the polygon must be convex. Four
    // corners give two triangles, so six vertices.
    for (const Corner& corner : corners.subspan(2)) {
        frame.vertices.push_back(hub);
        frame.vertices.push_back(previous);
        frame.vertices.push_back(previous = toVertex(corner));
        frame.batches.back().vertexCount += 3;
    }
}

Geometry::Vertex DrawList::toVertex(const Corner& corner) const {
    const Vec2 point = toScreen(corner.position);
    return {point.x, static_cast<float>(frame.height) - point.y, premultiplied(corner.color),
            clamp01(corner.texturePoint.x), clamp01(1 - corner.texturePoint.y)};
}

}  // namespace engine
