#pragma once

#include <array>

#include "Tests/Support/Game.h"

// What a player does at the dye works and the ferry.
namespace Kelvara::tolvane::steps {

/// From the yard's `boiler` and back: throws all three levers, which in a new play stops the presses and lowers the
/// bridge.
void throwSteamLevers(Game& game);

/// In the colour room: opens the machine, turns each slot to the item with that catalogue key, and mixes.
void mix(Game& game, const std::array<std::string_view, 3>& keys);
/// From the colour room's `machine` to its `table`: makes the reviver and raises the street's name with it.
void reviveTheInk(Game& game);

/// From either dock's `gangway` to the other's.
void crossByFerry(Game& game);

}  // namespace Kelvara::tolvane::steps
