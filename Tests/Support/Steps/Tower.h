#pragma once

#include "Tests/Support/Game.h"

// What a player does in the clock tower.
namespace Kelvara::tolvane::steps {

/// At the tower's door, waits for the clock to open it and drives in.
void enterTower(Game& game);
/// Hears the keeper out for the first time, which opens chapter 2.
void meetClockKeeper(Game& game);
/// At the telescope, waits for the neighbour to set his dial and comes back with its five digits.
std::string watchNeighbour(Game& game);
/// In front of the safe, turns the knobs to the digits and tries the key.
void dial(Game& game, std::string_view digits);
/// In the open safe, sets the sliders as the weights hang and takes the scrap, which opens chapter 3.
void takeNumberFromBox(Game& game);

/// What the number drums named `prefix` and 1 to 5 show.
std::string digitsOn(const Game& game, std::string_view prefix);

}  // namespace Kelvara::tolvane::steps
