/*
 * Keeps the list of running cameras and converts between world units and screen pixels. Every
 * conversion rests on `pixelsPerUnit`, so `halfHeight` must not be zero.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Render/Running.h"
#include "Engine/Render/Screen.h"

namespace engine {
namespace {

Ref<Camera> firstCamera(bool isInterface) {
    const auto found = std::ranges::find(Camera::all(), isInterface, &Camera::isInterface);
    return found != Camera::all().end() ? *found : nullptr;
}

}  // namespace

ENGINE_COMPONENT(Camera);

void Camera::describe(Fields<Camera>& fields) {
    ENGINE_FIELDS(fields, halfHeight, backgroundColor, exposure);
    fields.shorthand("halfHeight");
}

const std::vector<Camera*>& Camera::all() { return Running<Camera>::all(); }

Ref<Camera> Camera::forWorld() { return firstCamera(false); }

Ref<Camera> Camera::forInterface() { return firstCamera(true); }

// With a frame 900 pixels high on a screen of 1200, a `halfHeight` of 2.4 gives 3.2. The setter is
// the exact inverse.
float Camera::orthographicSize() const { return halfHeight * (Screen::size().y / screenArea().size.y); }

void Camera::setOrthographicSize(float size) { halfHeight = size * (screenArea().size.y / Screen::size().y); }

Rect Camera::screenArea() const { return isInterface() ? Rect{{}, Screen::size()} : Screen::frame(); }

Affine Camera::view() const {
    const float scale = pixelsPerUnit();
    // Puts the camera's object at the middle of the screen: at 100 pixels a unit on a screen 1280
    // wide, a point one unit to its right lands at x = 640 + 100 = 740.
    return {{scale, 0}, {0, scale}, Screen::size() / 2.0F - Vec2(object().position()) * scale};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    return Vec2(object().position()) + (screen - Screen::size() / 2.0F) / pixelsPerUnit();
}

Vec2 Camera::worldToViewport(Vec2 world) const { return worldToScreen(world) / Screen::size(); }

void Camera::onEnable() { Running<Camera>::add(this); }

void Camera::onDisable() { Running<Camera>::remove(this); }

float Camera::pixelsPerUnit() const { return screenArea().size.y / (2 * halfHeight); }

}  // namespace engine
