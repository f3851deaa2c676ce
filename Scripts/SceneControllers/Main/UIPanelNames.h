#pragma once

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// The menu panels, of which only one is open at a time.
ENGINE_ENUM_CLASS(UIPanelNames, None, GameMenu, Option, Achieve, Map, Tool, Status, MessageMemory)

}  // namespace Kelvara::tolvane
