/*
 * Keeps a handle's anchors in step with a scroll view, and turns presses and drags on the track
 * into scroll positions. The late update works out `share`, which the other methods rely on; at 1
 * there is nothing to scroll.
 */
#include "Engine/UI/Scrollbar.h"

#include "Engine/UI/ScrollView.h"

namespace engine {
namespace {

constexpr float smallestShare = 0.12F;

}  // namespace

ENGINE_COMPONENT(Scrollbar);

void Scrollbar::describe(Fields<Scrollbar>& fields) { ENGINE_FIELDS(fields, view, handle); }

void Scrollbar::onPointerDown(const PointerEvent& event) {
    grip = heightAt(event.position) - handle->anchors.min.y;
    // A press beside the handle takes it by its middle, so the handle jumps to the pointer.
    if (grip < 0 || grip > share) grip = share / 2;
    onDrag(event);
}

void Scrollbar::onDrag(const PointerEvent& event) {
    // The handle's lower end travels only 1 - `share`: pointer at 0.6, grip 0.1 and share 0.2 give
    // 0.5 / 0.8 = 0.625.
    if (share < 1) view->setVerticalNormalizedPosition(clamp01((heightAt(event.position) - grip) / (1 - share)));
}

void Scrollbar::passDown(Surface& surface) const {
    if (share < 1) return;
    surface.alpha = 0;
    surface.blocksRaycasts = false;
}

void Scrollbar::onLateUpdate() {
    const float seen = view->viewport().size().y;
    const float whole = view->content->size().y;
    // A view of 100 on content of 2000 would give 0.05, which is raised to 0.12.
    share = whole > seen ? std::max(seen / whole, smallestShare) : 1;
    if (share >= 1) return;
    // An elastic overshoot takes the position outside 0 to 1; the clamp keeps the handle on its
    // track.
    handle->anchors.min.y = clamp01(view->normalizedPosition().y) * (1 - share);
    handle->anchors.max.y = handle->anchors.min.y + share;
}

float Scrollbar::heightAt(Vec2 screenPosition) const {
    const Rect track = box().rect();
    return (box().screenToLocal(screenPosition).y - track.min.y) / track.size.y;
}

}  // namespace engine
