/*
 * Fits an interface to the screen and visits its widgets for drawing and hit tests. Both visits
 * share one walk and its lists, so one must not start inside the other. They differ in their
 * filter: drawing skips surfaces without alpha, ray casts skip those that don't block.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Interface.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

void Canvas::describe(Fields<Canvas>& fields) {
    fields.inherit<Drawable>();
    ENGINE_FIELDS(fields, camera, referenceResolution, referencePixelsPerUnit);
}

float Canvas::scaleFactor() const {
    const Vec2 ratio = Screen::size() / referenceResolution;
    // The smaller ratio lets the whole reference fit. A screen of 2560 by 1080 against 1920 by
    // 1080 gives 1, and a canvas 2560 units wide.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::size() const { return Screen::size() / scaleFactor(); }

void Canvas::fitScreen() {
    box().setSizeDelta(size());
    if (!camera) camera = Camera::forInterface();
    if (!camera) return;
    object().localScale = {Vec2(2 * camera->orthographicSize() / size().y), 1};
    // A camera below the canvas would be carried along by the move.
    if (!camera->object().isBelow(object())) object().setPosition(camera->object().position());
}

void Canvas::raycast(Vec2 screenPosition, std::vector<Ref<Object>>& hits) {
    if (!camera) return;
    const Vec2 point = camera->screenToWorld(screenPosition);
    walk.run(
        object(), [](const Surface& surface) { return surface.blocksRaycasts; },
        [&](Widget& widget, const Surface& surface) {
            if (!widget.takesRays() || (surface.clip && !surface.clip->contains(point))) return;
            // An object scaled to nothing has no inverse to map the point with.
            if (surface.toWorld.determinant() == 0) return;
            if (!surface.rect.contains(surface.toWorld.inverse().point(point))) return;
            // Widgets of one object are visited in a row, so comparing with the last hit is enough
            // to list it once.
            if (hits.empty() || hits.back() != &widget.object()) hits.emplace_back(&widget.object());
        });
}

void Canvas::draw(DrawList& list, const Camera& /*viewer*/) {
    walk.run(
        object(), [](const Surface& surface) { return surface.alpha > 0; },
        [&](Widget& widget, const Surface& surface) {
            list.setTransform(surface.toWorld);
            list.setClip(surface.clip);
            widget.draw(list, surface);
        });
}

void Canvas::onRead(const Json& /*values*/) { Box::of(object()); }

void Canvas::onWake() {
    auto& canvases = service<Interface>().canvases;
    const auto isInFront = [this](const Ref<Canvas>& other) { return other && other->sortingOrder > sortingOrder; };
    // Inserting before the first canvas of higher order keeps the list sorted back to front; equal
    // orders stay in the order of waking.
    canvases.emplace(std::ranges::find_if(canvases, isInFront), this);
    service<EventSystem>();
    fitScreen();
}

}  // namespace engine
