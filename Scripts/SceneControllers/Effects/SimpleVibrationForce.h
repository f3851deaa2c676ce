#pragma once

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// A source of camera shake that has no place in the stage, and so is felt equally everywhere.
struct SimpleVibrationForce {
    float power = 0.1F;  ///< World units.
    int vibrato = 100;   ///< Swings a second.

    ENGINE_RECORD(power, vibrato)
};

}  // namespace Kelvara::tolvane
