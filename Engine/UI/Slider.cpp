/*
 * Turns presses, drags and navigation steps into a number, and shows it by moving the anchors of
 * the parts. Changes made after waking go through setValue(), which limits the value, places the
 * parts and only then tells the listeners.
 */
#include "Engine/UI/Slider.h"

namespace engine {
namespace {

/// How many navigation steps cross the range, unless the values are whole.
constexpr float stepsAcross = 10;

}  // namespace

ENGINE_COMPONENT(Slider);

void Slider::describe(Fields<Slider>& fields) {
    fields.inherit<Selectable>();
    fields.field<&Slider::lowest>("minValue");
    fields.field<&Slider::highest>("maxValue");
    fields.field<&Slider::current>("value");
    ENGINE_FIELDS(fields, fill, handle, wholeNumbers, onValueChanged);
}

void Slider::setValue(float value) {
    // Compared after limiting, so dragging on beyond an end raises nothing more.
    const float former = std::exchange(current, allowed(value));
    placeParts();
    if (current != former) onValueChanged.raise(current);
}

void Slider::setRange(float min, float max) {
    lowest = min;
    highest = max;
    // Even an unchanged value needs its parts placed again: 5 lies halfway in 0 to 10, but a
    // quarter along in 0 to 20.
    setValue(current);
}

void Slider::onPointerDown(const PointerEvent& event) { onDrag(event); }

void Slider::onDrag(const PointerEvent& event) {
    if (!isInteractable()) return;
    const Box& track = Box::of(*handle->object().parent());
    const Rect span = track.rect();
    // On a track from x = -100 with width 200, a press at 50 gives 0.75, which is 7.5 in a range
    // of 0 to 10.
    setValue(lerp(lowest, highest, clamp01((track.screenToLocal(event.position).x - span.min.x) / span.size.x)));
}

void Slider::onMove(MoveDirection direction) {
    const float step = wholeNumbers ? 1 : (highest - lowest) / stepsAcross;
    if (direction != MoveDirection::Left && direction != MoveDirection::Right)
        Selectable::onMove(direction);
    else if (isInteractable())
        setValue(current + (direction == MoveDirection::Right ? step : -step));
}

// Limits the loaded value without raising the event.
void Slider::onWake() {
    current = allowed(current);
    placeParts();
}

/// The lower end wins in a range that is upside down, and for a value that is not a number.
float Slider::allowed(float value) const {
    const float capped = std::min(wholeNumbers ? std::nearbyint(value) : value, highest);
    return capped > lowest ? capped : lowest;
}

void Slider::placeParts() {
    // An empty range would divide by zero, so its parts rest at the left end.
    const float share = highest > lowest ? (current - lowest) / (highest - lowest) : 0;
    if (fill) fill->anchors.max.x = share;
    handle->anchors.min.x = handle->anchors.max.x = share;
}

}  // namespace engine
