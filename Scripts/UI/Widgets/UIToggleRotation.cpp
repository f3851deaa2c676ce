/*
 * Listens to the toggle on its own object and switches the target between rotationEuler and the
 * local angles it had on waking.
 */
#include "Scripts/UI/Widgets/UIToggleRotation.h"

#include "Engine/UI/Toggle.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIToggleRotation);

void UIToggleRotation::describe(engine::Fields<UIToggleRotation>& fields) {
    ENGINE_FIELDS(fields, target, isRotateByOn, rotationEuler);
}

void UIToggleRotation::init() {
    const auto toggle = get<engine::Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.listen(this, &UIToggleRotation::onToggleChange);
    if (target) defaultLocalRotation = target->localAngles;
}

void UIToggleRotation::onToggleChange(bool isOn) {
    // With isRotateByOn false, switching off compares false == false, so the target turns.
    if (target) target->localAngles = isOn == isRotateByOn ? rotationEuler : defaultLocalRotation;
}

}  // namespace Kelvara::tolvane
