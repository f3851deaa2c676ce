/*
 * Keeps the state, its mark and the group in step, and tells listeners last.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/ToggleGroup.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::describe(Fields<Toggle>& fields) {
    fields.inherit<Selectable>();
    fields.field<&Toggle::on>("isOn");
    ENGINE_FIELDS(fields, mark, group, onValueChanged);
    ENGINE_OPERATIONS(fields, setOn);
}

void Toggle::setOn(bool isOn) {
    if (isOn == on) return;
    setOnSilently(isOn);
    onValueChanged.raise(isOn);
}

void Toggle::setOnSilently(bool isOn) {
    on = isOn;
    if (mark) mark->setActive(on);
    // Only switching on claims the turn, so the group's setOn(false) on the former toggle does not
    // call back into it.
    if (on && group) group->giveTurnTo(*this);
}

void Toggle::onWake() { setOnSilently(on); }

}  // namespace engine
