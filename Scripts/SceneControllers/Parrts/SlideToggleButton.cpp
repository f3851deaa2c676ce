/*
 * Keeps an on/off state and the knob's place in step. A tap flips the state, starts a tween
 * towards the matching place and then raises m_OnChange, while setIsOn jumps there and raises
 * nothing. Taps are heard only while the component is enabled.
 */
#include "Scripts/SceneControllers/Parrts/SlideToggleButton.h"

#include "Engine/Core/Random.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Input/TapReciever.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SlideToggleButton);

void SlideToggleButton::describe(engine::Fields<SlideToggleButton>& fields) {
    ENGINE_FIELDS(fields, interactable, slider, localPosition_on, moveDuration, moveEase, durationRandomPercent,
                  m_OnChange);
    ENGINE_OPERATIONS(fields, onTap);
}

// The knob's place is noted before anything wakes, because a box that wakes first sets its sliders.
void SlideToggleButton::onRead(const engine::Json& values) {
    _tap = get<TapReciever>();
    if (!slider || !_tap) values.fail("a SlideToggleButton needs a slider, and a TapReciever on its own object");
    localPosition_off = slider->localPosition();
}

void SlideToggleButton::onEnable() { _tap->m_onPointerUpAsMe.listen(this, &SlideToggleButton::onTap); }

void SlideToggleButton::onDisable() { _tap->m_onPointerUpAsMe.remove(this); }

void SlideToggleButton::setIsOn(bool value) {
    _isOn = value;
    // A slide still running would go on to move the knob away from the place set here.
    engine::Tween::killAllOn(slider);
    slider->setLocalPosition(getLocalPosition());
}

void SlideToggleButton::onTap() {
    if (!interactable) return;
    _isOn = !_isOn;
    sliderMove();
    // Listeners already read the new state, though the knob is still on its way.
    m_OnChange.raise();
}

void SlideToggleButton::sliderMove() {
    engine::Tween::killAllOn(slider);
    engine::tweenLocalMove(slider, getLocalPosition(), mathRandomDuration()).ease(moveEase);
}

float SlideToggleButton::mathRandomDuration() const {
    // With 0.18 and 25 the factor runs from 0.875 to 1.125, so a move takes about 0.158 to 0.203
    // seconds.
    return moveDuration * (1 + durationRandomPercent / 100 * (engine::Random::value() - 0.5F));
}

engine::Vec3 SlideToggleButton::getLocalPosition() const {
    return {_isOn ? localPosition_on : localPosition_off, slider->localPosition().z};
}

}  // namespace Kelvara::tolvane
