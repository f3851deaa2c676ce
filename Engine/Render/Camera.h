#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace engine {

/// An upright orthographic view, centred on its object.
///
/// A camera whose object's name begins with "UI" is an interface camera: it draws canvases over the whole screen, in
/// front of the world. Any other draws the world, inside `Screen::frame`, and shows the same part of it however the
/// window is shaped.
class Camera final : public Component {
public:
    static void describe(Fields<Camera>& fields);

    /// The running cameras, in the order they were enabled. Don't enable or disable one while walking this.
    static const std::vector<Camera*>& all();
    /// The first running camera that draws the world, or the first that draws the interface. Unset when there is none.
    static Ref<Camera> forWorld();
    static Ref<Camera> forInterface();

    /// In world units, half the height of the frame; for an interface camera, of the screen.
    float halfHeight = 2.4F;
    /// Fills the frame behind the world.
    Color backgroundColor = Color::black();
    /// In stops: each one up or down doubles or halves the brightness of the world.
    float exposure = 0;

    bool isInterface() const { return object().name.starts_with("UI"); }

    /// In world units, half the height of the whole screen as it is shaped now.
    float orthographicSize() const;
    void setOrthographicSize(float size);

    /// The area of the screen that this camera draws in.
    Rect screenArea() const;
    /// From the world to screen pixels.
    Affine view() const;

    Vec2 worldToScreen(Vec2 world) const { return view().point(world); }
    Vec2 screenToWorld(Vec2 screen) const;
    /// The viewport runs from (0, 0) at the screen's lower left corner to (1, 1) at its upper right.
    Vec2 worldToViewport(Vec2 world) const;

private:
    void onEnable() override;
    void onDisable() override;
    float pixelsPerUnit() const;
};

}  // namespace engine
