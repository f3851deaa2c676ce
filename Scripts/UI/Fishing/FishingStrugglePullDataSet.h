#pragma once

#include <string>

#include "Scripts/Utils/MinMaxValue.h"

namespace Kelvara::tolvane {

/// How a kind of fish fights. Its pull is the sum of two waves, whose speed (radians a second), height and direction
/// each change after a time drawn from the range named `…NextTime`.
struct FishingStrugglePullDataSet {
    std::string id;
    MinMaxValue hitWaitTime{1.8F, 3.4F};  ///< The seconds that the player has to strike.

    MinMaxValue wave1SpeedNextTime{0.6F, 1.8F};
    MinMaxValue wave1SpeedTarget{0.8F, 3.2F};
    float wave1_heightAmpInitValue = 0.3F;
    MinMaxValue wave1HeightAmpNextTime{0.2F, 1.1F};
    MinMaxValue wave1HeightAmpTarget{0.3F, 0.6F};
    MinMaxValue wave1OffsetNextTime{0.3F, 1.9F};  ///< Reserved.
    float wave1_inverseInitPercent = 10;          ///< The chance that the wave starts backwards.
    MinMaxValue wave1InverseNextTime{0.3F, 1.2F};

    MinMaxValue wave2SpeedNextTime{0.4F, 1.2F};
    MinMaxValue wave2SpeedTarget{0.8F, 1.9F};
    float wave2_heightAmpInitValue = 0.1F;
    MinMaxValue wave2HeightAmpNextTime{0.2F, 0.75F};
    MinMaxValue wave2HeightAmpTarget{0.05F, 0.3F};
    float wave2_inverseInitPercent = 50;
    MinMaxValue wave2InverseNextTime{0.3F, 0.8F};

    ENGINE_RECORD(id, hitWaitTime, wave1SpeedNextTime, wave1SpeedTarget, wave1_heightAmpInitValue,
                  wave1HeightAmpNextTime, wave1HeightAmpTarget, wave1OffsetNextTime, wave1_inverseInitPercent,
                  wave1InverseNextTime, wave2SpeedNextTime, wave2SpeedTarget, wave2_heightAmpInitValue,
                  wave2HeightAmpNextTime, wave2HeightAmpTarget, wave2_inverseInitPercent, wave2InverseNextTime)
};

}  // namespace Kelvara::tolvane
