/*
 * Lays out a text in canvas units and draws it at world scale on its object.
 */
#include "Engine/Render/WorldText.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"

namespace engine {

ENGINE_COMPONENT(WorldText);

void WorldText::describe(Fields<WorldText>& fields) {
    fields.inherit<Drawable>();
    ENGINE_FIELDS(fields, text, color, font, size, align);
    fields.shorthand("text");
}

void WorldText::draw(DrawList& list, const Camera&) {
    constexpr float scale = 1 / Sprite::unitsPerWorldUnit;
    // The box has no size, so alignment works around the object itself: a centred text 90 wide
    // starts at -45.
    layout.set(
        text, {.font = font, .size = size, .align = align, .verticalAlign = VerticalAlign::Middle, .wraps = false}, {});
    list.setTransform(object().localToWorld() * Affine{{scale, 0}, {0, scale}});
    layout.draw(list, {}, color);
}

}  // namespace engine
