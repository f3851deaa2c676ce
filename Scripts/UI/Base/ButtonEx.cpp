/*
 * Adds press and release events to the engine's button, with a flag that is set on pressing and
 * cleared when the pointer leaves, and that picks the release event.
 */
#include "Scripts/UI/Base/ButtonEx.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(ButtonEx);

void ButtonEx::describe(engine::Fields<ButtonEx>& fields) {
    fields.inherit<Button>();
    ENGINE_FIELDS(fields, buttonExDownEvent, buttonExUpEvent, buttonExReleaseEvent);
}

void ButtonEx::onPointerDown(const engine::PointerEvent& event) {
    // The base class goes first, so listeners run after the button's own handling.
    Button::onPointerDown(event);
    isInButton = true;
    buttonExDownEvent.raise();
}

void ButtonEx::onPointerExit(const engine::PointerEvent& event) {
    Button::onPointerExit(event);
    isInButton = false;
}

void ButtonEx::onPointerUp(const engine::PointerEvent& event) {
    Button::onPointerUp(event);
    (isInButton ? buttonExUpEvent : buttonExReleaseEvent).raise();
}

}  // namespace Kelvara::tolvane
