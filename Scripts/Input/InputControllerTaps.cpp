/*
 * Delivers pointer presses to objects on the stage when the interface does not claim them. Each
 * frame updateTaps refreshes the shared touch list and looks only at its first touch, which goes
 * either to the collider under it or to releaseLastHitOutside. The object on which a press began
 * is remembered until a release settles it, which is how a tap is told from a drag that ends
 * elsewhere.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/Collider.h"
#include "Engine/UI/EventSystem.h"
#include "Scripts/Input/ITapReciever.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/TapReciever.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Overlays/SidePanelCover.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

using engine::Ref;
using engine::TouchPhase;

namespace {

/// The stage cover lets one tap through: that on the object for which the message window waits to turn its page.
bool isMessageTapThroughCover(engine::Vec2 screenPosition) {
    const auto awaited = MessageTextBox::instance ? MessageTextBox::instance->awaitedTapReciever() : nullptr;
    const Ref<engine::Camera> camera = engine::Camera::forWorld();
    if (!awaited || !camera || !SidePanelCover::instance) return false;
    const Ref<engine::Collider> collider = engine::Collider::at(camera->screenToWorld(screenPosition));
    // The tap must land on the very object that is awaited; another collider in front of it keeps
    // the cover closed.
    if (!collider || &collider->object() != &awaited->object()) return false;
    std::vector<Ref<engine::Object>> hits;
    engine::service<engine::EventSystem>().raycast(screenPosition, hits);
    // The cover has to be the first thing hit. A button or window ahead of it claims the tap as
    // usual.
    return !hits.empty() && hits.front() == SidePanelCover::instance->stageCover;
}

}  // namespace

void InputController::updateTaps() {
    // Cleared first, so that with user control off no touches of an earlier frame linger in the
    // shared list.
    touches.clear();
    if (isUserControllEnabled) touches = InputHelper::updateTouches();
    if (engine::input().isPressRefused()) touches.clear();  // Whatever it is on, it may not press it.
    if (touches.empty()) return;

    // While the gamepad's cursor is pressed, it does not matter where the real mouse was left.
    const bool isOverInterface = engine::service<engine::EventSystem>().isPointerOverInterface() ||
                                 (!InputHelper::isUseVirtualMouse && IsPointerOverUIObject());
    if (isOverInterface && !isMessageTapThroughCover(touches.front().position)) {
        releaseLastHitOutside();
    } else {
        detectStageInteraction();
    }
}

void InputController::detectStageInteraction() {
    const Ref<engine::Camera> camera = engine::Camera::forWorld();
    if (!camera) return;
    const engine::Touch touch = touches.front();
    const Ref<engine::Collider> collider = engine::Collider::at(camera->screenToWorld(touch.position));
    if (!collider) return releaseLastHitOutside();

    const Ref<engine::Object> hit = &collider->object();
    const Ref<ITapReciever> receiver = hit->get<ITapReciever>();
    if (touch.phase == TouchPhase::Began) {
        // Remembered even without a receiver, so that a press begun on a plain object and released
        // on a tappable one does not count as a tap there.
        lastHitStageObject = hit;
        if (receiver) receiver->OnPointerDown();
    } else if (touch.phase == TouchPhase::Ended && receiver) {
        // Pressed and released on A, A hears OnPointerUpAsButton and then OnPointerUp. Pressed on
        // A and released on a tappable B, A hears OnPointerUpOutsideButton and B hears
        // OnPointerUp.
        if (hit == lastHitStageObject) {
            receiver->OnPointerUpAsButton();
        } else {
            releaseLastHitOutside();
        }
        // Tested again because the handlers just called may have removed the receiver.
        if (receiver) receiver->OnPointerUp();
        lastHitStageObject = {};
    }
}

void InputController::releaseLastHitOutside() {
    // Nothing happens before the release, so a press may wander over the interface, come back to
    // its object and still count as a tap.
    if (touches.empty() || touches.front().phase != TouchPhase::Ended || !lastHitStageObject) return;
    // The memory is emptied before the handler runs, so one release cannot be reported twice.
    const Ref<ITapReciever> receiver = std::exchange(lastHitStageObject, {})->get<ITapReciever>();
    if (receiver) receiver->OnPointerUpOutsideButton();
}

bool InputController::IsPointerOverUIObject() {
    engine::service<engine::EventSystem>().raycast(engine::input().mousePosition(),
                                                   IsPointerOverUIObjectRaycastResults);
    return !IsPointerOverUIObjectRaycastResults.empty();
}

std::optional<engine::Vec2> InputController::WorldToCanvasPoint(const engine::Box& rect, engine::Vec3 worldPosition,
                                                                const Ref<engine::Camera>& camera,
                                                                const Ref<engine::Camera>& canvasCamera) {
    if (!camera || !canvasCamera) return std::nullopt;
    return CommonHelper::worldToScreenPosition(camera, worldPosition, canvasCamera, rect);
}

}  // namespace Kelvara::tolvane
