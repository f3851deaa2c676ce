#pragma once

#include "Engine/Audio/Clip.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"

namespace Kelvara::tolvane {

/// Fills a gauge while the player waits. The first charge of a play opens its first chapter.
class EgoGasAutoFullCharge final : public engine::Component {
public:
    static void describe(engine::Fields<EgoGasAutoFullCharge>& fields);

    bool isOnStart = true;  ///< Charges as soon as the object starts.
    EgoGasGauge::ChargeType chargeTarget = EgoGasGauge::ChargeType::ego;
    float chargeTime = 3;
    engine::Clip se;            ///< Heard out before the charge counts as complete.
    engine::Template sePrefab;  ///< Without it the charge is silent.
    engine::Event<> onCharged;

    /// Every call runs a charge of its own.
    void startCharge() { chargeLoop().forget(); }

private:
    void onStart() override;

    engine::Task<> chargeLoop();
    engine::Task<> chargeUnderCover();
    static void chapter0Charged();
};

}  // namespace Kelvara::tolvane
