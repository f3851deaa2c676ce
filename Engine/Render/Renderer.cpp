/*
 * Composes a frame from all running drawables and shows it in a window or captures it. `compose`
 * sorts the drawables once, then draws the world cameras and after them the interface ones, so the
 * interface lies on top and the world's exposure leaves it alone.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Core/Failure.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Running.h"
#include "Engine/Render/Screen.h"

namespace engine {

const Geometry& Renderer::compose() {
    backToFront.clear();
    for (Drawable* drawable : Running<Drawable>::all()) {
        const float depth = drawable->object().position().z;
        // Negated, so that a smaller z sorts later and ends up in front. A NaN has no order and
        // would break the sort, so it counts as 0.
        backToFront.push_back(
            {drawable->sortingOrder, std::isnan(depth) ? 0 : -depth, drawable->instanceId(), drawable});
    }
    std::sort(backToFront.begin(), backToFront.end());

    list.begin(Screen::size(), borderColor);
    for (const bool isInterface : {false, true}) {
        for (const Camera* camera : Camera::all()) {
            if (camera->isInterface() == isInterface) drawView(*camera);
        }
    }
    return list.geometry();
}

void Renderer::drawView(const Camera& camera) {
    const Rect area = camera.screenArea();
    if (!camera.isInterface()) {
        list.setView({}, area);
        list.fillRect(area, camera.backgroundColor);
    }
    list.setView(camera.view(), area);
    for (const Place& place : backToFront) {
        if (!place.drawable->isSeenBy(camera)) continue;
        // Undoes whatever clip the previous drawable left behind.
        list.setClip(std::nullopt);
        list.setTransform(place.drawable->object().localToWorld());
        guarded(place.drawable, [&] { place.drawable->draw(list, camera); });
    }
    list.expose(camera.exposure);
}

bool Renderer::present(Window& window) {
    const Geometry& frame = compose();
    if (frame == shown && !window.isDamaged()) return false;
    // Keeps a copy, because the next `compose` overwrites the frame that the reference points to.
    shown = frame;
    window.show(shown);
    return true;
}

Picture Renderer::screenshot() {
    if (!offscreen) offscreen = std::make_unique<Window>("", Window::Kind::Offscreen);
    return offscreen->capture(compose());
}

}  // namespace engine
