#pragma once

#include "Tests/Support/Game.h"

// What a player does with pickups, the bag and the shops. Items are named by their catalogue keys.
namespace Kelvara::tolvane::steps {

/// Taps a stage's pickup, closes the item's information if it has any, and reads the message.
void pickUp(Game& game, std::string_view target);

/// Puts away the information that is shown about an item.
void closeItemInfo(Game& game);
/// Talks to someone who hands over an item and shows it, and puts the item away.
void receiveFrom(Game& game, std::string_view person);
/// In the open picker of baits and catches, taps the item.
void pick(Game& game, std::string_view key);

/// Not the player's doing: gives a full stack of every item.
void fillTheBag(Game& game);

/// The path of the item's row in the bag.
std::string rowOf(std::string_view key);
/// Scrolls the open bag to the item's row, and taps it.
void tapRow(Game& game, std::string_view key);
/// Opens the bag, chooses the item's tab and taps its row.
void tapInBag(Game& game, std::string_view key);
/// Closes the bag or the shop.
void closeBag(Game& game);
/// Uses an item that gives a buff, and closes the bag again.
void useFromBag(Game& game, std::string_view key);

/// In an open shop, buys, sells or barters that many of a row's item and hears the seller out. The shop stays open.
void trade(Game& game, std::string_view key, int quantity = 1);

}  // namespace Kelvara::tolvane::steps
