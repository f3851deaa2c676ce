/*
 * Narrows a surface's clip to the overlap of its box's upright world bounds and the clip handed
 * down.
 */
#include "Engine/UI/Clipper.h"

namespace engine {

ENGINE_COMPONENT(Clipper);

void Clipper::passDown(Surface& surface) const {
    const Rect own = boundsOf(surface.rect, surface.toWorld);
    const Rect outer = surface.clip.value_or(own);
    const Vec2 low = glm::max(own.min, outer.min);
    // Rectangles that don't meet give a size of zero instead of a negative one.
    surface.clip = {low, glm::max(glm::min(own.max(), outer.max()) - low, Vec2(0))};
}

}  // namespace engine
