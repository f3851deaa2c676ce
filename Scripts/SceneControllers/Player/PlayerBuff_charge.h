#pragma once

#include "Scripts/SceneControllers/Player/PlayerBuffBase.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"

namespace Kelvara::tolvane {

/// Adds ego or gas, evenly over its time.
class PlayerBuff_charge final : public PlayerBuffBase {
public:
    static void describe(engine::Fields<PlayerBuff_charge>& fields);

    EgoGasGauge::ChargeType chargeType = EgoGasGauge::ChargeType::ego;
    float charge = 0;

private:
    void addBuff() override;
    engine::Task<> endWait() override;
};

}  // namespace Kelvara::tolvane
