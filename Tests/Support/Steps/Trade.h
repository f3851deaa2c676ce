#pragma once

#include "Tests/Support/Game.h"

// What a player does at use points, the pump, the workshop and the Yome's dish. Items are named by their catalogue
// keys.
namespace Kelvara::tolvane::steps {

/// Taps a use point and uses the first item that it offers.
void useItemAt(Game& game, std::string_view usePoint);

enum class Gas { bought = 1, fromTheYome = 2 };
/// At the pump's stop, with room in the tank.
void refuel(Game& game, Gas gas = Gas::bought);
/// The same up to the tap that starts the pour, and no further.
void startPouring(Game& game, Gas gas = Gas::bought);
/// From the pump's offer, answered, up to the tap that starts the pour.
void pourAsAnswered(Game& game, Gas gas = Gas::bought);
/// Once the pour is over, pats the cap through what the attendant says after it, and gives that.
std::string closeTheCap(Game& game);

/// Asks the mechanic, who has been met, for one of her services: 1 body and tank, 2 wheels, 3 parts.
void askMechanicFor(Game& game, int service);
/// On her open screen, fits "Body1" to "Body4" or "Tank". The screen stays open.
void fitUpgrade(Game& game, std::string_view upgrade);
void fitWheels(Game& game);

/// Leaves the item in the dish and hears what she thinks of it.
void feedYome(Game& game, std::string_view key);

}  // namespace Kelvara::tolvane::steps
