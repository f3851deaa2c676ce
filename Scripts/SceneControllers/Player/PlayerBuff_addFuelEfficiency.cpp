/*
 * Sets the play's fuel efficiency bonus for as long as the buff lasts and shows it on the gauge.
 * The base class's removal calls endEffect, which undoes both.
 */
#include "Scripts/SceneControllers/Player/PlayerBuff_addFuelEfficiency.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PlayerBuff_addFuelEfficiency);

void PlayerBuff_addFuelEfficiency::describe(engine::Fields<PlayerBuff_addFuelEfficiency>& fields) {
    fields.inherit<PlayerBuffBase>();
    ENGINE_FIELDS(fields, addFuelEfficiency);
}

void PlayerBuff_addFuelEfficiency::addBuff() {
    currentPlay().fuelEfficiencyBuff = addFuelEfficiency;
    PlayerBuffBase::addBuff();
    if (EgoGasGauge::instance) EgoGasGauge::instance->openBuffGauge(this).forget();
    // Started last, because endWait compares the clock with the end time that the base addBuff has
    // just set.
    endWait().forget();
}

void PlayerBuff_addFuelEfficiency::endEffect() {
    if (EgoGasGauge::instance) EgoGasGauge::instance->closeBuffGauge();
    currentPlay().fuelEfficiencyBuff = 0;
}

}  // namespace Kelvara::tolvane
