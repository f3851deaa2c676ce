/*
 * Moves its object opposite to a target's height, as a counterweight does, and leaves the other
 * two axes at their starting values.
 */
#include "Scripts/SceneControllers/Parrts/CounterWeightMover.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(CounterWeightMover);

void CounterWeightMover::describe(engine::Fields<CounterWeightMover>& fields) {
    ENGINE_FIELDS(fields, target);
    fields.shorthand("target");
}

void CounterWeightMover::onWake() {
    defaultPosition = object().localPosition();
    if (target) targetDefaultPosition = target->position();
}

void CounterWeightMover::onFixedUpdate() {
    if (!target) return;
    // Measured from the start, so no error builds up: a target going from 2 to 5 takes a local
    // height of 10 to 7.
    const float rise = target->position().y - targetDefaultPosition.y;
    object().setLocalPosition(defaultPosition - engine::Vec3(0, rise, 0));
}

}  // namespace Kelvara::tolvane
