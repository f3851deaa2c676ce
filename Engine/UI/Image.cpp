#include "Engine/UI/Image.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/VideoPlayer.h"

namespace engine {
namespace {

/// Cuts one side of a tiled sprite into its two borders and the repeats of its middle. The middle is shown as a whole
/// number of periods, squeezed or stretched a little, so the pattern meets both borders without a break.
struct Strip {
    float native;
    float startBorder;
    float endBorder;
    float period;

    /// Calls `visit(start, length, partStart, partLength)` for each piece; the part is a fraction of the sprite.
    void cut(float start, float length, auto visit) const {
        const float middle = native - startBorder - endBorder;
        const float room = length - startBorder - endBorder;
        if (middle < period || room <= 0) return visit(start, length, 0.0F, 1.0F);

        visit(start, startBorder, 0.0F, startBorder / native);
        const float pattern = std::max(1.0F, std::round(room / period)) * period;
        const float scale = room / pattern;
        for (float done = 0; done < pattern; done += middle) {
            const float piece = std::min(middle, pattern - done);
            visit(start + startBorder + done * scale, piece * scale, startBorder / native, piece / native);
        }
        visit(start + length - endBorder, endBorder, 1 - endBorder / native, endBorder / native);
    }
};

void drawMovie(DrawList& list, const Ref<VideoPlayer>& player, const Rect& area, Color shown) {
    if (const auto picture = player ? player->texture() : nullptr) list.drawTexture(picture, area, shown);
}

}  // namespace

ENGINE_COMPONENT(Image);

void Image::describe(Fields<Image>& fields) {
    fields.inherit<Graphic>();
    ENGINE_FIELDS(fields, sprite, movie, keepAspect, tile);
    fields.shorthand("sprite");
}

void Image::draw(DrawList& list, const Surface& surface) {
    const Color shown = shownColor(surface);
    const Rect& area = surface.rect;
    if (shown.a <= 0 || area.size.x <= 0 || area.size.y <= 0 || !list.mayShow(area)) return;

    if (movie)
        drawMovie(list, *movie, area, shown);
    else if (!sprite)
        list.fillRect(area, shown);
    else if (keepAspect)
        list.drawSprite(sprite, area.fitted(sprite.size(), box().pivot), shown);
    else if (tile > 0)
        drawTiled(list, area, shown);
    else
        list.drawSliced(sprite, area, shown);
}

void Image::drawTiled(DrawList& list, const Rect& area, Color shown) const {
    const auto [left, bottom, right, top] = sprite.border();
    const Strip across{sprite.size().x, left, right, tile};
    const Strip upwards{sprite.size().y, bottom, top, tile};
    upwards.cut(area.min.y, area.size.y, [&](float y, float height, float v, float partHeight) {
        across.cut(area.min.x, area.size.x, [&](float x, float width, float u, float partWidth) {
            list.drawSprite(sprite, {{x, y}, {width, height}}, shown, {{u, v}, {partWidth, partHeight}});
        });
    });
}

}  // namespace engine
