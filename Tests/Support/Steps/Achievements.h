#pragma once

#include "Tests/Support/Game.h"

// What a player does on the achievements screen.
namespace Kelvara::tolvane::steps {

/// Opens the screen from the menu, takes every reward that is waiting on every tab, and closes it.
void takeRewards(Game& game);

}  // namespace Kelvara::tolvane::steps
