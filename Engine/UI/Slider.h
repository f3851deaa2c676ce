#pragma once

#include "Engine/UI/Selectable.h"

namespace engine {

/// A horizontal control for a number within a range. Its parts stretch or move across their parent, which is the track.
/// Whatever changes the value, code included, raises `onValueChanged`.
class Slider final : public Selectable, public DragHandler {
public:
    static void describe(Fields<Slider>& fields);

    Ref<Box> fill;  ///< Reaches from the left end to the value. Optional.
    Ref<Box> handle;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return current; }
    /// Keeps the value within the range, and whole if it must be.
    void setValue(float value);

    float minValue() const { return lowest; }
    float maxValue() const { return highest; }
    void setRange(float min, float max);

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    /// Left and right change the value; up and down leave the slider.
    void onMove(MoveDirection direction) override;

private:
    void onWake() override;
    float allowed(float value) const;
    void placeParts();

    float lowest = 0;
    float highest = 1;
    float current = 0;
};

}  // namespace engine
