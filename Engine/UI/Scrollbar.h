#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Widget.h"

namespace engine {

class ScrollView;

/// A vertical track whose handle shows and sets the position of a scroll view. It is unseen while the content fits.
class Scrollbar final : public Widget, public PressHandler, public DragHandler {
public:
    static void describe(Fields<Scrollbar>& fields);

    Ref<ScrollView> view;
    Ref<Box> handle;  ///< A child, stretched over its share of the track.

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void passDown(Surface& surface) const override;

private:
    void onLateUpdate() override;
    float heightAt(Vec2 screenPosition) const;

    float share = 1;  ///< The part of the track that the handle covers.
    float grip = 0;   ///< From the handle's lower end to the pointer, as a part of the track.
};

}  // namespace engine
