#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvent.h"

namespace engine {
class Box;
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace Kelvara::tolvane {

/// The knob of the reel's lever, moved by dragging, by the triggers or by the right stick. It rests at world y 0.
class FishingDraggableLever final : public engine::Component, public engine::DragHandler, public engine::PressHandler {
public:
    static void describe(engine::Fields<FishingDraggableLever>& fields);

    // In lengths of half the travel, a second.
    static constexpr float triggerSpeedMax = 1;
    static constexpr float speedMax = 2;
    static constexpr float zeroPull = 2;
    static constexpr float stickDeadzone = 0.016F;

    float value = 0;          ///< From -1 at the bottom to 1 at the top.
    bool isDrag = false;      ///< It is held away from the centre, by whatever means.
    bool isReadDrag = false;  ///< A pointer holds it, and the gamepad is ignored.
    engine::Ref<engine::Box> bg;
    engine::Ref<engine::Object> limitTop, limitBottom;  ///< The ends of the travel.
    engine::Event<> onClick;
    bool isAutoCenter = true;  ///< Whether it springs back when the gamepad lets go.

    /// Puts the knob back at rest. What the gamepad has built up stays.
    void resetPos();
    void setLeverPos(float position);

    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& /*event*/) override { isDrag = isReadDrag = false; }
    void onPointerClick(const engine::PointerEvent& /*event*/) override { onClick.raise(); }

private:
    void onStart() override { init(); }
    void onFixedUpdate() override;

    void init();
    void updateStickInput();
    void updateValue();
    /// Moves the gamepad's position at that rate for one step.
    void steer(float rate);
    void followGamepad();
    /// Puts the knob that many canvas units above the centre.
    void placeKnob(float y);

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Vec3 defaultPos{};  ///< Local, because the world position changes with the shape of the window.
    float _rightStickY = 0;     ///< Where the gamepad has put it.
};

}  // namespace Kelvara::tolvane
