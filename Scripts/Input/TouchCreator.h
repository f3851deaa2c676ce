#pragma once

#include "Engine/Input/Touch.h"

namespace Kelvara::tolvane {

/// A touch under construction: how a mouse button passes for a finger.
struct TouchCreator : engine::Touch {
    engine::Touch Create() const { return *this; }
};

}  // namespace Kelvara::tolvane
