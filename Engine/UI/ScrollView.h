#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Widget.h"

namespace engine {

/// Moves a content box behind a viewport: by dragging, with inertia and elastic ends, and by the wheel.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    static void describe(Fields<ScrollView>& fields);

    Ref<Box> content;  ///< A child of the viewport.
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;  ///< Whether the content can be pulled past its ends, to spring back.
    bool inertia = true;
    float wheelStep = 96;  ///< Canvas units for one notch.
    Vec2 velocity{};       ///< Canvas units a second.

    /// The content's parent, through which it is seen.
    Box& viewport() const;

    /// How far the view has scrolled: 0 at the left or bottom end, 1 at the right or top end. Along an axis where the
    /// content fits it is 0, and setting it brings the content to rest.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

    /// Scrolls no further than it takes to show `item`, a descendant of the content.
    void reveal(const Box& item);

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;

protected:
    void onLateUpdate() override;
    void onDisable() override;

private:
    struct Travel;

    Travel travel(int axis) const;
    bool scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void moveTo(int axis, float position);
    void coast(int axis, float seconds);

    bool isHeld = false;
    Vec2 grip{};  ///< The content's position relative to the pointer that holds it.
    Vec2 lastPosition{};
};

}  // namespace engine
