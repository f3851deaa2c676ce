/*
 * Describes the button's fields: those of a selectable, then its click event.
 */
#include "Engine/UI/Button.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::describe(Fields<Button>& fields) {
    fields.inherit<Selectable>();
    ENGINE_FIELDS(fields, onClick);
    fields.shorthand("onClick");
}

}  // namespace engine
