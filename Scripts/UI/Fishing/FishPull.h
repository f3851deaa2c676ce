#pragma once

#include "Scripts/UI/Fishing/FishingStrugglePullDataSet.h"

namespace Kelvara::tolvane {

/// One parameter of a wave, which changes at random intervals on the game's clock.
struct FishingStruggleWaveDataSet {
    float time = 0;  ///< The wave's phase in radians; kept with its speed.
    MinMaxValue nextMinMax;
    double nextChangeTime = 0;
    float targetValue = 1;
    float value = 1;
    float oldValue = 1;
    float changeT = 0;  ///< The seconds that it takes to go from the old value to the target.

    /// At rest on `start`, with its first change ahead.
    FishingStruggleWaveDataSet(MinMaxValue interval, float start);

    void mathNextTime();
    void timeClamp();
    /// Holds for a third of each interval, then goes evenly to a value drawn from `targets`.
    void drift(MinMaxValue targets);
    /// Changes sign at the end of each interval.
    void flip();
};

/// The pull of a hooked fish on the line.
class FishPull {
public:
    explicit FishPull(const FishingStrugglePullDataSet& pattern);

    /// Moves on by this frame and gives the pull, which is never more than the two waves' heights together.
    float step();

private:
    struct Wave {
        FishingStruggleWaveDataSet speed, height, direction;
        MinMaxValue speeds, heights;

        void step();
    };

    Wave first;
    Wave second;
};

}  // namespace Kelvara::tolvane
