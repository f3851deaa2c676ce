/*
 * Lets the gauge add the charge over effectTime, and only then runs the base wait that removes the
 * buff.
 */
#include "Scripts/SceneControllers/Player/PlayerBuff_charge.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PlayerBuff_charge);

void PlayerBuff_charge::describe(engine::Fields<PlayerBuff_charge>& fields) {
    fields.inherit<PlayerBuffBase>();
    ENGINE_FIELDS(fields, chargeType, charge);
}

void PlayerBuff_charge::addBuff() {
    PlayerBuffBase::addBuff();
    endWait().forget();
}

engine::Task<> PlayerBuff_charge::endWait() {
    // The base loop is not running during this wait, so remain() stays at 1 unless the buff is
    // removed meanwhile.
    co_await EgoGasGauge::instance->charging(chargeType, charge, effectTime, engine::Ref(this));
    co_await PlayerBuffBase::endWait();
}

}  // namespace Kelvara::tolvane
