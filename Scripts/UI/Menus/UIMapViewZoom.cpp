/*
 * Zooms the map by resizing the grid's cell and then moving the content, so that the pinched spot
 * stays where it is. In each fixed step with two touches, their distance is compared with the
 * reference left by the step before, and the resulting zoom goes to UpdateScaling. That ends by
 * placing the lamp and markers anew from their unzoomed positions, which has no effect until
 * awaitLayout has seen the wrapper placed.
 */
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GridLayout.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/UI/Menus/UIMapView.h"
#include "Scripts/UI/Widgets/UndraggableScrollRect.h"

namespace Kelvara::tolvane {

using engine::Vec2;

engine::Task<> UIMapView::awaitLayout() {
    co_await engine::waitUntil([this] { return wrapper->anchoredPosition() != Vec2(0); });
    initialized = true;
    updateMapParts();
}

void UIMapView::onFixedUpdate() {
    constexpr float leastDistance = 1e-8F;
    if (!isOpen) return;
    const std::vector<engine::Touch>& touches = InputController::touches;
    if (touches.size() < 2) return setPinch(false);
    if (touches.size() > 2) return;

    const float distance = glm::distance(touches[0].position, touches[1].position);
    // The first step of a pinch has no reference yet, so it only records one below.
    if (isPinch) {
        const float zoom = std::clamp(distance / std::max(max_distance, leastDistance), rangeScale.min, rangeScale.max);
        if (zoom > 0) UpdateScaling(zoom);
    }
    scalingCenter = canvas->camera->screenToWorld((touches[0].position + touches[1].position) / 2.0F);
    // Fingers 300 apart at scale 1.5 store 200; if they are 400 apart in the next step, the zoom
    // becomes 2, within the range.
    max_distance = distance / scale;
    setPinch(true);
}

void UIMapView::setPinch(bool isOn) {
    isPinch = isOn;
    scroller->setIsDraggable(!isOn);
}

void UIMapView::UpdateScaling(float newScale) {
    // Worked out before the cell and the content change, because it reads the content's present
    // place.
    const Vec2 shift = mathNewScaledCenterDelta(scale, newScale);
    scaler->setCellSize(defaultCellSize * newScale);
    scaler->refresh();  // At once, or the scroll view would keep the content within its old ends.
    content->setAnchoredPosition(content->anchoredPosition() - shift);
    scale = newScale;
    updateMapParts();
}

/// How far zooming would carry the spot under `scalingCenter`, in the content's units.
Vec2 UIMapView::mathNewScaledCenterDelta(float oldScale, float newScale) const {
    const Vec2 origin(scaler->padding.left, -scaler->padding.top);
    const Vec2 spot = content->object().localToWorld().inverse().point(scalingCenter);
    // The padding does not grow with the cell, so distances count from its inner corner: a spot
    // 100 away moves 50 further when the scale goes from 1 to 1.5.
    return (spot - origin) * (newScale / oldScale - 1);
}

void UIMapView::updateMapParts() {
    if (!initialized) return;
    const Vec2 factor = scaler->cellSize() / defaultCellSize;
    playerLamp->setAnchoredPosition(factor * playerLampPosition);
    for (const Markers* markers : {&bindouDic, &fishingDic, &areaDic, &partsDic}) {
        for (const auto& [id, marker] : *markers) {
            marker.rectTransform->setAnchoredPosition(factor * marker.defaultAnchoredPosition);
            marker.rectTransform->object().localScale = {factor, 1};
        }
    }
}

}  // namespace Kelvara::tolvane
