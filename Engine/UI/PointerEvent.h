#pragma once

#include "Engine/Scene/Object.h"

namespace engine {

/// What the pointer (the mouse, the virtual mouse or a finger) is doing. Positions are screen pixels, y up.
struct PointerEvent {
    Vec2 position{};
    Vec2 scroll{};             ///< Notches of the wheel this frame.
    Ref<Object> dragObject{};  ///< The object that gets, or would get, this press's drag.
    bool dragging = false;
};

/// For components that want to know when the pointer is over their object or one of its descendants.
class HoverHandler {
public:
    virtual void onPointerEnter(const PointerEvent& /*event*/) {}
    virtual void onPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

/// For components that take presses. A press goes to the nearest object with such a component, from the hit upwards.
class PressHandler {
public:
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    /// The press has ended, wherever the pointer is, or another object has taken it over as a drag.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    /// The press has ended on the object that it began on. Follows `onPointerUp`.
    virtual void onPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// For components that take drags. A drag goes to the nearest object with such a component, from the hit upwards.
class DragHandler {
public:
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    /// Runs in every frame of the drag in which the pointer has moved.
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// For components that take the wheel. It goes to the nearest object with such a component, from the hit upwards.
class WheelHandler {
public:
    virtual void onWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace engine
