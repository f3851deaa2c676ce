#pragma once

#include <string>

#include "Tests/RandomPlay/Dice.h"
#include "Tests/Support/Progress.h"

// What the random player starts from.
namespace Kelvara::tolvane::saves {

/// Any stage of the game that a play can be in.
std::string anyStage(Dice& dice);

/// The story up to some point, with side errands, odd belongings and gauges in any state. Needs the item catalogue.
Progress anyProgress(Dice& dice);

/// Puts absurd values into the stored settings and save document, which stays well-formed.
void spoil(Dice& dice);

}  // namespace Kelvara::tolvane::saves
