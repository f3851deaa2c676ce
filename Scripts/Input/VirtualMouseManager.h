#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Box;
class Canvas;
class VirtualCursor;
}  // namespace engine

namespace Kelvara::tolvane {

/// Looks after the gamepad's cursor: keeps it on the canvas, in step with the canvas's scale, and moves it on request.
/// Every scene that takes input has one, from the template "virtual_mouse". Positions are in canvas units from the
/// lower left corner.
class VirtualMouseManager final : public engine::Component {
public:
    static void describe(engine::Fields<VirtualMouseManager>& fields);

    static inline engine::Ref<VirtualMouseManager> instance;
    static inline bool isMove = false;  ///< Whether the stick moved it in the last frame.
    static inline engine::Vec2 currentPosition;

    bool isClampToScreen = true;
    engine::Ref<engine::VirtualCursor> _virtualMouse;

    /// True until the stick has moved it for the first time.
    bool isNotUse() const { return isFirstMove; }
    /// Screen pixels to a canvas unit.
    float CurrentScale() const;
    engine::Vec2 getPosition() const;
    /// The cursor's place in `target`'s own space.
    engine::Vec2 getPositionForUILocal(const engine::Box& target) const;
    bool getLeftButton() const;

    /// With `isInputSystemUpdate` the interface's pointer follows at once. Without `isUpdateCurrentPosition` the next
    /// frame takes the change for a movement of the stick.
    void setPosition(engine::Vec2 pos, bool isPositionClamp, bool isInputSystemUpdate, bool isUpdateCurrentPosition);
    /// Puts the cursor on the middle of an element, with all of the above.
    void moveOnto(const engine::Box& element);
    /// The position that `moveOnto` would give it.
    engine::Vec2 positionOf(const engine::Box& element) const;

    /// Takes in the stick's movement, and answers whether the cursor had to be put elsewhere.
    bool clampToCanvasAndGyroPointer();
    void updateCurrentPosition();

    /// There is no gyroscope to point with, and nothing to snap to.
    bool gyroPointer(engine::Vec2& /*position*/) const { return false; }
    void doSnap(engine::Vec2 /*to*/) const {}

private:
    void onWake() override;
    void onStart() override;
    void onUpdate() override;
    void applyScale();
    engine::Vec2 clampToCanvas(engine::Vec2 position) const;

    engine::Ref<engine::Canvas> _canvas;
    bool isFirstMove = true;
    std::optional<float> _lastScaleFactor;
    engine::Vec2 _uiWorldPosition;  ///< `currentPosition` in screen pixels.
};

}  // namespace Kelvara::tolvane
