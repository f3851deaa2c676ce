/*
 * Flips its state on each accepted tap and turns the handle by a tween, whereas setIsOn puts the
 * handle in place without one and raises nothing. Both take the z angle from _isOn and first kill
 * the tweens on the handle, so an older turn cannot overwrite the new one.
 */
#include "Scripts/SceneControllers/Parrts/RotateToggleButton.h"

#include "Scripts/Input/TapReciever.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(RotateToggleButton);

void RotateToggleButton::describe(engine::Fields<RotateToggleButton>& fields) {
    ENGINE_FIELDS(fields, interactable, handle, rotateAngle_on, rotateAngle_off, rotateMode, moveDuration, moveEase,
                  m_OnChange, _isOn);
}

void RotateToggleButton::onRead(const engine::Json& values) {
    _tap = get<TapReciever>();
    if (!handle || !_tap) values.fail("a RotateToggleButton needs a handle, and a TapReciever on its own object");
}

void RotateToggleButton::onEnable() { _tap->m_onPointerUpAsMe.listen(this, &RotateToggleButton::onTap); }

void RotateToggleButton::onDisable() { _tap->m_onPointerUpAsMe.remove(this); }

void RotateToggleButton::setIsOn(bool value) {
    _isOn = value;
    engine::Tween::killAllOn(handle);
    handle->localAngles = getRotateAngles();
}

void RotateToggleButton::onTap() {
    if (!interactable) return;
    _isOn = !_isOn;
    handleRotate();
    // Raised as the turn starts, not when it ends; isOn already gives the new state.
    m_OnChange.raise();
}

engine::Vec3 RotateToggleButton::getRotateAngles() const {
    return {handle->localAngles.x, handle->localAngles.y, toAngle()};
}

void RotateToggleButton::handleRotate() {
    using enum engine::RotateMode;
    engine::Tween::killAllOn(handle);
    // A turn that adds, if cut short, would leave the handle at an angle in between, and the next
    // would add to that. The other modes aim at a fixed angle, so a tap may interrupt them.
    if (rotateMode == worldAxisAdd || rotateMode == localAxisAdd) interactable = false;
    engine::tweenLocalRotate(handle, getRotateAngles(), moveDuration, rotateMode)
        .ease(moveEase)
        .ownedBy(this)
        .onComplete([this] { interactable = true; });
}

}  // namespace Kelvara::tolvane
