/*
 * Turns the pointer's state into hover, press, drag, click and wheel calls on running components
 * that implement the matching handler. followPointer() updates the shared event, finds the front
 * object and runs the steps in a fixed order. press() records the pressed object and the drag
 * target, which drag() and release() rely on until release() clears them.
 */
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Selectable.h"

namespace engine {
namespace {

/// How far a press must move to become a drag, as a part of the screen's height.
constexpr float dragThreshold = 0.012F;

template <class Handler>
Handler* runningAs(Component& component) {
    return component.isRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The first object from `start` upwards that has such a handler.
template <class Handler>
Ref<Object> nearestWith(const Ref<Object>& start) {
    for (Object* object = start.get(); object; object = object->parent())
        for (const auto& component : object->components())
            if (runningAs<Handler>(*component)) return object;
    return {};
}

// Calls the matching components of the target itself and doesn't climb; callers find the object
// with nearestWith() first. A null target is ignored.
template <class Handler>
void send(const Ref<Object>& target, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    if (!target) return;
    for (const auto& component : target->components())
        if (Handler* handler = runningAs<Handler>(*component))
            guarded(component.get(), [&] { (handler->*call)(event); });
}

bool holds(const std::vector<Ref<Object>>& objects, const Ref<Object>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

void EventSystem::followPointer() {
    const Pointer& pointer = service<Input>().pointer();
    // Stores the new position while comparing it with the former one.
    const bool hasMoved = std::exchange(event.position, pointer.position) != pointer.position;
    event.scroll = pointer.scroll;
    if (hasMoved || pointer.button.wentDown()) isNavigating = false;

    pointerHits.clear();
    // A pointer that isn't present hits nothing, so hovered objects get their exit calls.
    if (pointer.isPresent) raycast(pointer.position, pointerHits);
    const Ref<Object> target = pointerHits.empty() ? nullptr : pointerHits.front();

    hover(target);
    if (pointer.button.wentDown())
        press(target);
    else if (hasMoved && event.dragObject)
        drag();
    // Not an alternative to the press above: a button that goes down and up within one frame still
    // clicks.
    if (pointer.button.wentUp()) release(target);
    if (event.scroll != Vec2(0)) send(nearestWith<WheelHandler>(target), &WheelHandler::onWheel, event);
}

void EventSystem::hover(const Ref<Object>& target) {
    // Swapping keeps the storage of both lists for reuse.
    hovered.swap(formerlyHovered);
    hovered.clear();
    for (Object* object = target.get(); object; object = object->parent()) hovered.emplace_back(object);

    // Exits go out before enters. Parents common to both lists get neither, so moving between two
    // buttons of a panel leaves the panel alone.
    for (const Ref<Object>& object : formerlyHovered)
        if (!holds(hovered, object)) send(object, &HoverHandler::onPointerExit, event);
    for (const Ref<Object>& object : hovered)
        if (!holds(formerlyHovered, object)) send(object, &HoverHandler::onPointerEnter, event);
}

void EventSystem::press(const Ref<Object>& target) {
    pressPosition = event.position;
    pressed = nearestWith<PressHandler>(target);
    event.dragObject = nearestWith<DragHandler>(target);

    const Selectable* control = pressed ? pressed->peek<Selectable>() : nullptr;
    // Pressing anything but an interactable control clears the selection. It is set before the
    // call below, so handlers already see it.
    selection = control && control->isInteractable() ? pressed : nullptr;
    send(pressed, &PressHandler::onPointerDown, event);
}

void EventSystem::drag() {
    if (!event.dragging) {
        // On a screen 1080 pixels high the press must move about 13 pixels.
        if (glm::distance(event.position, pressPosition) < dragThreshold * Screen::size().y) return;
        event.dragging = true;
        send(event.dragObject, &DragHandler::onBeginDrag, event);
        // When another object takes the drag, such as one around a button, the press ends here and
        // the release causes no click.
        if (pressed != event.dragObject) send(std::exchange(pressed, {}), &PressHandler::onPointerUp, event);
    }
    send(event.dragObject, &DragHandler::onDrag, event);
}

void EventSystem::release(const Ref<Object>& target) {
    // Cleared first, so isPressed() is already false in the handlers.
    const Ref<Object> released = std::exchange(pressed, {});
    send(released, &PressHandler::onPointerUp, event);
    // A click needs the release to lead to the same handler as the press.
    if (released == nearestWith<PressHandler>(target)) send(released, &PressHandler::onPointerClick, event);
    if (event.dragging) send(event.dragObject, &DragHandler::onEndDrag, event);
    // Reset last, so the handlers above can still tell that a drag took place.
    event.dragging = false;
    event.dragObject = {};
}

}  // namespace engine
