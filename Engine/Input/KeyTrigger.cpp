/*
 * Raises a component's event on an update in which input reports that its key went down.
 */
#include "Engine/Input/KeyTrigger.h"

#include "Engine/Input/Input.h"

namespace engine {

ENGINE_COMPONENT(KeyTrigger);

void KeyTrigger::describe(Fields<KeyTrigger>& fields) { ENGINE_FIELDS(fields, key, onDown); }

void KeyTrigger::onUpdate() {
    if (input().button(key).wentDown()) onDown.raise();
}

}  // namespace engine
