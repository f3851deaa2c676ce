/*
 * Hands drags to the base view only while isDraggable is set, and remembers the dragged object so
 * that setIsDraggable can end or restart a drag with an event of its own.
 */
#include "Scripts/UI/Widgets/UndraggableScrollRect.h"

#include "Engine/Input/Input.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UndraggableScrollRect);

void UndraggableScrollRect::describe(engine::Fields<UndraggableScrollRect>& fields) {
    fields.inherit<ScrollView>();
    ENGINE_FIELDS(fields, isDraggable);
}

void UndraggableScrollRect::setIsDraggable(bool isOn) {
    // The new value is stored first because onBeginDrag refuses to start without it.
    if (std::exchange(isDraggable, isOn) == isOn || !draggingTarget) return;
    const engine::PointerEvent event{.position = engine::input().mousePosition(), .dragObject = draggingTarget};
    if (isOn) {
        onBeginDrag(event);
    } else {
        onEndDrag(event);
    }
}

void UndraggableScrollRect::onBeginDrag(const engine::PointerEvent& event) {
    if (!isDraggable) return;
    draggingTarget = event.dragObject;
    ScrollView::onBeginDrag(event);
}

void UndraggableScrollRect::onDrag(const engine::PointerEvent& event) {
    if (isDraggable) ScrollView::onDrag(event);
}

void UndraggableScrollRect::onEndDrag(const engine::PointerEvent& event) {
    ScrollView::onEndDrag(event);
    // While draggingTarget stays set, switching on again can resume the drag.
    if (event.dragging) draggingTarget = {};
}

}  // namespace Kelvara::tolvane
