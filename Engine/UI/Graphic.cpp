/*
 * Multiplies a widget's own colour by the tint and alpha that its surface carries down.
 */
#include "Engine/UI/Graphic.h"

namespace engine {

void Graphic::describe(Fields<Graphic>& fields) {
    ENGINE_FIELDS(fields, color, raycastTarget);
    ENGINE_OPERATIONS(fields, setAlpha);
}

Color Graphic::shownColor(const Surface& surface) const {
    return color * surface.tint * Color::white().withAlpha(surface.alpha);
}

}  // namespace engine
