/*
 * Draws a rounded rectangle from nested closed lines with equal point counts, so that two
 * neighbours can be joined point by point into a ring of quads. draw() works in distances from the
 * edge, negative inside it, which RoundedRect turns into lines and blended bands. The glow goes
 * down first, then the solid middle, the outline, and last the rim that fades out over the glow.
 */
#include "Engine/UI/Shape.h"

#include <array>

#include "Engine/Render/DrawList.h"

namespace engine {
namespace {

constexpr std::size_t pointsPerCorner = 7;
constexpr std::size_t pointCount = 4 * pointsPerCorner;
constexpr int glowSteps = 3;

/// A closed line in one colour, anticlockwise from the right side.
using Contour = std::array<DrawList::Corner, pointCount>;

const std::array<Vec2, pointCount>& normals() {
    static const auto all = [] {
        std::array<Vec2, pointCount> result;
        for (std::size_t i = 0; i < pointCount; ++i) {
            // Points 6 and 7 both get step 6, or 90 degrees, so the straight side between two
            // corners has the same normal at both ends.
            const std::size_t step = i - i / pointsPerCorner;  // Each corner begins where the last one pointed.
            const float angle = static_cast<float>(step) / (pointsPerCorner - 1) * pi / 2;
            result[i] = {std::cos(angle), std::sin(angle)};
        }
        return result;
    }();
    return all;
}

struct RoundedRect {
    Rect rect;
    float radius;

    /// The line that keeps this distance outside the edge, or inside if it is negative.
    Contour contour(float distance, Color color) const {
        static constexpr std::array<Vec2, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        // A line pushed in past the middle collapses instead of turning inside out; std::clamp
        // below also needs an upper bound of at least 0.
        const Vec2 half = glm::max(rect.size * 0.5F + distance, Vec2(0));
        // At distance 0, a 100 by 40 rectangle with radius 30 has half = (50, 20), so bend is 20
        // and its short sides become half circles.
        const float bend = std::clamp(radius + distance, 0.0F, std::min(half.x, half.y));
        Contour points;
        for (std::size_t i = 0; i < pointCount; ++i)
            points[i] = {rect.center() + corners[i / pointsPerCorner] * (half - bend) + normals()[i] * bend, color};
        return points;
    }

    /// Blends from one colour to another between two such lines.
    void drawBand(DrawList& list, float from, Color fromColor, float to, Color toColor) const {
        if (from >= to || (fromColor.a <= 0 && toColor.a <= 0)) return;
        const Contour inner = contour(from, fromColor);
        const Contour outer = contour(to, toColor);
        for (std::size_t i = 0; i < pointCount; ++i) {
            const std::size_t next = (i + 1) % pointCount;
            list.fillPolygon(std::array{inner[i], outer[i], outer[next], inner[next]});
        }
    }

    /// Fades with the square of the distance.
    void drawGlow(DrawList& list, float width, Color color) const {
        // At the ends of the three steps the alpha is 1, 4/9, 1/9 and 0 times the colour's.
        const auto colorAt = [&](float share) { return color.withAlpha(color.a * (1 - share) * (1 - share)); };
        for (int step = 0; step < glowSteps; ++step) {
            const float from = static_cast<float>(step) / glowSteps;
            const float to = static_cast<float>(step + 1) / glowSteps;
            drawBand(list, width * from, colorAt(from), width * to, colorAt(to));
        }
    }
};

}  // namespace

ENGINE_COMPONENT(Shape);

void Shape::describe(Fields<Shape>& fields) {
    fields.inherit<Graphic>();
    ENGINE_FIELDS(fields, fillColor, radius, outlineColor, outlineWidth, glowColor, glowWidth, materialColor);
    fields.shorthand("fillColor");
}

void Shape::draw(DrawList& list, const Surface& surface) {
    const Color shown = shownColor(surface) * materialColor;
    const Rect reach{surface.rect.min - glowWidth, surface.rect.size + 2 * glowWidth};
    if (shown.a <= 0 || !list.mayShow(reach)) return;

    const RoundedRect shape{surface.rect, radius};
    const float soft = 0.5F / list.pixelsPerUnit();  // Every edge is blended over one pixel.
    // At least one pixel wide, so that the inner blend, which ends at inside + soft, never runs
    // into the outer one, which begins at -soft.
    const float inside = outlineWidth > 0 ? -std::max(outlineWidth, 2 * soft) : 0;
    const Color fill = fillColor * shown;
    // Without an outline, the rim fades out the fill itself.
    const Color edge = outlineWidth > 0 ? outlineColor * shown : fill;

    shape.drawGlow(list, glowWidth, glowColor * shown);
    if (fill.a > 0) list.fillPolygon(shape.contour(inside - soft, fill));
    if (outlineWidth > 0) {
        shape.drawBand(list, inside - soft, fill, inside + soft, edge);
        shape.drawBand(list, inside + soft, edge, -soft, edge);
    }
    shape.drawBand(list, -soft, edge, soft, edge.withAlpha(0));
}

}  // namespace engine
