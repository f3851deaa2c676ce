/*
 * Drives one knob and its `value` from two sources. A pointer drag places the knob and reads
 * `value` back from its position, while the fixed update builds up `_rightStickY` from triggers or
 * stick and derives both knob and `value` from that. A drag shuts out the gamepad through
 * `isReadDrag`. `init` must have run before the knob is moved, since placing it needs the canvas.
 */
#include "Scripts/UI/Fishing/FishingDraggableLever.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Box.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Utils/Easing.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(FishingDraggableLever);

namespace {

constexpr float deadzone = FishingDraggableLever::stickDeadzone;
constexpr float triggersBalanced = 0.01F;

/// Slight for most of the stick's way and steep near its end. Nothing in the dead zone.
std::optional<float> stickRate() {
    const float stick = InputController::getRightStickValue().y;
    // Nothing, rather than 0, lets the caller tell an idle stick from a slight push and fall back
    // on the triggers.
    if (std::abs(stick) <= deadzone) return std::nullopt;
    // Rescales so that the rate starts from 0 at the edge of the dead zone: a stick at 0.508 gives
    // 0.492 / 0.984 = 0.5.
    const float reach = std::min(1.0F, (std::abs(stick) - deadzone) / (1 - deadzone));
    return std::copysign(Easing::ExpIn(reach, 1, 0, 1), stick);
}

}  // namespace

void FishingDraggableLever::describe(engine::Fields<FishingDraggableLever>& fields) {
    ENGINE_FIELDS(fields, bg, limitTop, limitBottom, onClick, isAutoCenter);
}

void FishingDraggableLever::init() {
    canvas = object().getInParents<engine::Canvas>();
    canvasGroup = object().getInParents<engine::CanvasGroup>();
    defaultPos = object().localPosition();
}

void FishingDraggableLever::resetPos() {
    isDrag = false;
    object().setLocalPosition(defaultPos);
    value = 0;
}

void FishingDraggableLever::setLeverPos(float position) {
    // Half the distance between the limits is one unit of `position`: with limits at 100 and -100,
    // 0.5 puts the knob at 50. This takes the limits to lie evenly about the centre.
    placeKnob((limitTop->localPosition().y - limitBottom->localPosition().y) / 2 * position);
}

void FishingDraggableLever::placeKnob(float y) {
    engine::Vec3 position = object().position();
    // Scales canvas units to world units: 50 with a reference height of 1080 on a canvas 1200 high
    // becomes 45.
    position.y = y * canvas->referenceResolution.y / canvas->size().y;
    object().setPosition(position);
}

void FishingDraggableLever::onDrag(const engine::PointerEvent& event) {
    // A tween still running on the knob would pull it away from the pointer.
    engine::Tween::killAllOn(&object());
    const float y = bg->screenToLocal(event.position).y;
    placeKnob(std::clamp(y, limitBottom->localPosition().y, limitTop->localPosition().y));
    // Reads the position that `placeKnob` has just set, so it must come after it.
    updateValue();
    isDrag = isReadDrag = true;
}

void FishingDraggableLever::updateValue() {
    const float y = object().position().y;
    // The bottom limit is negative, so the sign is turned to keep the lower half below 0: -50
    // against -100 gives 50 / -100 = -0.5.
    value = std::clamp(y >= 0 ? y / limitTop->localPosition().y : -y / limitBottom->localPosition().y, -1.0F, 1.0F);
}

void FishingDraggableLever::onFixedUpdate() {
    if (canvasGroup->interactable) updateStickInput();
}

void FishingDraggableLever::updateStickInput() {
    if (isReadDrag) return;
    const float left = InputController::getLeftTriggerValue();
    const float right = InputController::getRightTriggerValue();

    if (left <= deadzone && right <= deadzone) {
        const float rate = stickRate().value_or(0);
        steer(rate * speedMax);
        // The test is on the curved rate, so a slight tilt also lets the lever return. From an end
        // that takes about half a second at a pull of 2.
        if (isAutoCenter && std::abs(rate) < deadzone)
            _rightStickY = engine::moveTowards(_rightStickY, 0, zeroPull * engine::Time::delta());
        followGamepad();
    } else if (std::abs(left - right) > triggersBalanced) {
        // The left trigger raises the lever and the right one lowers it; a full pull goes from
        // centre to end in a second.
        steer((left - right) * triggerSpeedMax);
        followGamepad();
    } else {
        // Both triggers held: the stick is fine control, and the lever never snaps to the centre.
        steer(stickRate().value_or(left - right));
        // Within the dead zone `followGamepad` would set the lever to 0, so here it is left where
        // it was.
        if (std::abs(_rightStickY) > deadzone) followGamepad();
    }
}

void FishingDraggableLever::steer(float rate) {
    // The clamp stops input from piling up past an end, so reversing takes effect at once.
    _rightStickY = std::clamp(_rightStickY + rate * engine::Time::delta(), -1.0F, 1.0F);
}

void FishingDraggableLever::followGamepad() {
    isDrag = std::abs(_rightStickY) > deadzone;
    if (isDrag) engine::Tween::killAllOn(&object());
    value = isDrag ? _rightStickY : 0;
    setLeverPos(value);
}

}  // namespace Kelvara::tolvane
