#pragma once

#include <vector>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Drawable.h"
#include "Engine/UI/CanvasWalk.h"

namespace engine {

/// The root of an interface. It covers its camera's view, scaled so that the reference resolution just fits the screen;
/// the rest of a screen of another shape is extra canvas. Its objects are drawn in tree order.
class Canvas final : public Drawable {
public:
    static void describe(Fields<Canvas>& fields);

    Ref<Camera> camera;  ///< While unset, the first interface camera is taken.
    Vec2 referenceResolution{1920, 1080};
    float referencePixelsPerUnit = 100;

    Box& box() const { return *Box::find(object()); }
    /// Screen pixels to a canvas unit.
    float scaleFactor() const;
    /// In canvas units.
    Vec2 size() const;

    /// Sizes and places the canvas for the screen as it is now.
    void fitScreen();

    /// Appends the objects that a ray at this screen position hits, back to front.
    void raycast(Vec2 screenPosition, std::vector<Ref<Object>>& hits);

    bool isSeenBy(const Camera& viewer) const override { return camera == &viewer; }
    void draw(DrawList& list, const Camera& viewer) override;

private:
    void onRead(const Json& values) override;
    void onWake() override;
    void onStart() override { fitScreen(); }

    CanvasWalk walk;
};

}  // namespace engine
