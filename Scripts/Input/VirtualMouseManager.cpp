/*
 * Reads each frame where the input device's cursor has got to, keeps that spot on the canvas if
 * asked to, and stores it as the reference for the next frame. Movement is the difference between
 * the device's position and `currentPosition`, so a cursor placed without refreshing that field is
 * counted as moved later. `updateCurrentPosition` sets the field together with its screen-pixel
 * twin, which `getPositionForUILocal` depends on.
 */
#include "Scripts/Input/VirtualMouseManager.h"

#include "Engine/Core/ProcessWide.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/VirtualCursor.h"
#include "Scripts/Input/InputBindings.h"
#include "Scripts/UI/Base/FullScreenSpace.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

using engine::Vec2;

const engine::ProcessWide processWide(VirtualMouseManager::isMove, VirtualMouseManager::currentPosition);

bool differ(Vec2 a, Vec2 b) {
    // Shifts below this, such as rounding leaves behind, count as standing still.
    constexpr float smallestMove = 1e-5F;
    return glm::distance(a, b) >= smallestMove;
}

}  // namespace

ENGINE_COMPONENT(VirtualMouseManager);

void VirtualMouseManager::describe(engine::Fields<VirtualMouseManager>& fields) {
    ENGINE_FIELDS(fields, isClampToScreen, _virtualMouse);
}

void VirtualMouseManager::onWake() {
    instance = this;
    _canvas = object().getInParents<engine::Canvas>();
    registerInputProcessors();
}

void VirtualMouseManager::onStart() {
    applyScale();
    updateCurrentPosition();
}

void VirtualMouseManager::onUpdate() {
    applyScale();
    if (clampToCanvasAndGyroPointer()) engine::input().moveVirtualMouse(currentPosition);
}

void VirtualMouseManager::applyScale() {
    const float scale = CurrentScale();
    // Empty before the first call and so unequal to any scale, which makes `onStart` set the
    // processor; later frames set it again only when the scale changes.
    if (std::exchange(_lastScaleFactor, scale) == scale) return;
    engine::input().actions.point.setProcessors(fmt::format("VirtualMouseScaler(scale={})", scale));
}

float VirtualMouseManager::CurrentScale() const { return _canvas->scaleFactor(); }

Vec2 VirtualMouseManager::getPosition() const { return engine::input().virtualMouse.position; }

Vec2 VirtualMouseManager::getPositionForUILocal(const engine::Box& target) const {
    return CommonHelper::uiWorldPositionToLocalScreenPosition(*_canvas, target, _uiWorldPosition);
}

bool VirtualMouseManager::getLeftButton() const { return engine::input().virtualMouse.button.value > 0; }

void VirtualMouseManager::setPosition(Vec2 pos, bool isPositionClamp, bool isInputSystemUpdate,
                                      bool isUpdateCurrentPosition) {
    if (isPositionClamp) pos = clampToCanvas(pos);
    _virtualMouse->placeAt(pos);
    if (isInputSystemUpdate) engine::input().moveVirtualMouse(pos);
    if (isUpdateCurrentPosition) updateCurrentPosition();
}

void VirtualMouseManager::moveOnto(const engine::Box& element) { setPosition(positionOf(element), true, true, true); }

Vec2 VirtualMouseManager::positionOf(const engine::Box& element) const {
    const Vec2 onScreen = CommonHelper::uiElementPointerPosition(*_canvas, element);
    return CommonHelper::uiWorldPositionToLocalScreenPosition(*_canvas, *FullScreenSpace::GetRectTransform(), onScreen);
}

bool VirtualMouseManager::clampToCanvasAndGyroPointer() {
    const Vec2 steered = getPosition();
    Vec2 wanted = steered;
    // Must come before `setPosition`, which overwrites `currentPosition`.
    isMove = differ(steered, currentPosition);
    // The exchange runs only once a movement is seen, so the flag survives idle frames. That first
    // movement is dropped in favour of the world origin's place on the canvas.
    if (isMove && std::exchange(isFirstMove, false)) {
        wanted = CommonHelper::uiWorldPositionToCanvasScreenPosition(*_canvas, {}) / CurrentScale();
    }
    // The pointer is left alone here; `onUpdate` moves it when the result differs from the steered
    // position.
    setPosition(wanted, isClampToScreen, false, true);
    return differ(currentPosition, steered);
}

void VirtualMouseManager::updateCurrentPosition() {
    currentPosition = getPosition();
    _uiWorldPosition = CommonHelper::uiVirtualPositionToRealPosition(_canvas, currentPosition);
}

// Each axis is held on its own: on a 1920 by 1080 canvas, (2000, -5) becomes (1920, 0).
Vec2 VirtualMouseManager::clampToCanvas(Vec2 position) const { return glm::clamp(position, Vec2(), _canvas->size()); }

}  // namespace Kelvara::tolvane
