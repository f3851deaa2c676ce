#include <algorithm>
#include <cmath>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Glyphs.h"
#include "Engine/Render/TextLayout.h"

namespace engine {
namespace {

/// From the middle of a line down to its baseline, as a share of the font size. Centres capitals and Han alike.
constexpr float baselineDrop = 0.375F;
constexpr float largestExactSize = 96;
constexpr float largestSize = 384;
constexpr float stepsPerDoubling = 4;

/// The size at which to rasterize. Large text comes in few sizes and is scaled down a little, to spare the pages.
float rasterSize(float pixelSize) {
    if (pixelSize <= largestExactSize) return std::round(pixelSize * 2) / 2;
    return std::min(std::exp2(std::ceil(std::log2(pixelSize) * stepsPerDoubling) / stepsPerDoubling), largestSize);
}

void drawGlyph(DrawList& list, FontFace* face, char32_t code, Vec2 pen, float size, Color color) {
    const float pixelSize = size * list.pixelsPerUnit();
    if (!(pixelSize >= 1) || !list.mayShow({pen - size, Vec2(3 * size)})) return;
    Glyphs::Key key{face, code, rasterSize(pixelSize), 0};
    float unitsPerTexel = size / key.pixelSize;
    if (list.isUpright() && pixelSize <= largestExactSize) {
        // One texel to a pixel: the pen goes to a whole pixel, and the glyph itself carries the rest of the way.
        unitsPerTexel = 1 / list.pixelsPerUnit();
        const Vec2 exact = list.toScreen(pen);
        const Vec2 whole{std::floor(exact.x), std::round(exact.y)};
        key.shift = static_cast<int>((exact.x - whole.x) * Glyphs::shifts);
        pen = pen + (whole - exact) * unitsPerTexel;
    }

    const Glyphs::Glyph& glyph = Glyphs::shared().find(key);
    if (!glyph.page) return;
    const Vec2 extent = Vec2(glyph.width, glyph.height);
    const Rect area{pen + Vec2(glyph.left, glyph.top - glyph.height) * unitsPerTexel, extent * unitsPerTexel};
    const Vec2 pageSize(glyph.page->width, glyph.page->height);
    const Vec2 corner(glyph.x, glyph.page->height - glyph.y - glyph.height);
    list.drawTexture(glyph.page, area, color, {corner / pageSize, extent / pageSize});
}

}  // namespace

void TextLayout::draw(DrawList& list, Vec2 corner, Color color, std::span<const CharacterPose> poses) const {
    if (color.a <= 0) return;
    for (const Line& line : lines) {
        const Vec2 start = corner + Vec2{line.left, line.middle - baselineDrop * line.fontSize};
        for (std::size_t index = line.first; index < line.end; ++index) {
            const RichCharacter& character = characters[index];
            const Cell& cell = cells[index];
            const CharacterPose pose = index < poses.size() ? poses[index] : CharacterPose{};
            Color ink = character.color.value_or(color.withAlpha(1));
            ink.a *= color.a * pose.alpha;
            const float size = character.size * shrink;
            for (const Spelling::Piece& piece : std::span(cell.spelling.pieces).first(cell.spelling.count)) {
                const Vec2 pen = start + pose.offset + Vec2{cell.x + piece.x * size, piece.y * size};
                drawGlyph(list, cell.face, piece.code, pen, size, ink);
            }
        }
    }
}

}  // namespace engine
