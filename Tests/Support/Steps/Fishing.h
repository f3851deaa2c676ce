#pragma once

#include <string>
#include <string_view>

#include "Tests/Support/Game.h"

// What a player does at a fishing spot and a trap place.
namespace Kelvara::tolvane::steps {

/// How the lever is worked. `drag` uses the game's hand.
ENGINE_ENUM_CLASS(Grip, drag, triggers, stick)

/// On the selection panel: takes the first hook unless one is chosen, and the bait with this catalogue key.
void chooseTackle(Game& game, std::string_view bait);
/// Presses Cast, and closes the manual if it opens.
void cast(Game& game);
/// Until the needle shakes; false when the cast ends first.
bool awaitBite(Game& game);
/// Strikes, and plays the fish until the cast ends as a fair player would: aiming to hold the needle half way up, but
/// seeing the fish's pull a quarter of a second late, with a hand that takes time to move.
void fight(Game& game, Grip grip);
/// Turns the pages until a question is asked or the selection panel is back, and returns what was said.
std::string hearOutCast(Game& game);
/// From the selection panel: casts until a fish is landed, and hears that out.
std::string landFish(Game& game, std::string_view bait, Grip grip);

/// At the deep pier: fishes with screws until the porter frog bites, and goes down to the toy factory with it.
void followThePorter(Game& game, Grip grip);

/// Taps the stage's free trap place and sets the trap that is offered first.
void setTrap(Game& game);
/// Taps the stage's trap, hauls it, closes the list and answers whether to set it again.
void haulTrap(Game& game, bool setsAgain = false);

}  // namespace Kelvara::tolvane::steps
