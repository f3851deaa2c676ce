/*
 * Works pickups, the item picker, the bag and the shops through taps. Rows are found by the item's
 * place in the catalogue and picker cells by their icon, so both lean on the item library. The bag
 * and the shop share the same row step, and whatever is said afterwards is read through the
 * message steps.
 */
#include "Tests/Support/Steps/Items.h"

#include "Engine/UI/Image.h"
#include "Scripts/Base/PlayDataSet.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Tests/Support/Sight.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane::steps {

void pickUp(Game& game, std::string_view target) {
    game.tap(target);
    if (game.isShown("ItemInfo")) closeItemInfo(game);
    readOn(game);
}

void closeItemInfo(Game& game) { game.tap("ItemInfo/Close"); }

void receiveFrom(Game& game, std::string_view person) {
    talkTo(game, person);
    closeItemInfo(game);
}

void pick(Game& game, std::string_view key) {
    game.waitUntilShown("itemIconButton");
    game.run(3);  // New cells take a moment to find their places.
    // A cell is known by its icon alone, so if two items shared one, the first such cell would be
    // tapped.
    for (const auto& cell : sight::objectsAt("itemIconButton"))
        if (cell->getInChildren<engine::Image>()->sprite == ItemLibrary::getIcon(Game::itemID(key)))
            return game.tapAt(sight::middleOf(*cell));
    throw std::runtime_error(fmt::format("The picker offers no {}", key));
}

void fillTheBag(Game& game) {
    for (const ItemDataSet& item : ItemLibrary::getItemLibrary())
        if (item.id != ItemDataSet::stampID) game.play().Items[item.id] = {item.id, item.stackMax};
}

std::string rowOf(std::string_view key) {
    const auto& items = ItemLibrary::getItemLibrary();
    // Rows are numbered by the item's index in the library, from 0: the third item is Racks/item2.
    return fmt::format("Racks/item{}", std::ranges::find(items, Game::itemID(key), &ItemDataSet::id) - items.begin());
}

void tapRow(Game& game, std::string_view key) {
    game.waitUntilShown(rowOf(key));
    game.run();  // New rows find their places at the end of a frame.
    game.scrollTo(rowOf(key));
    game.tap(rowOf(key));
}

void tapInBag(Game& game, std::string_view key) {
    if (!game.isShown("Screens/Bag")) game.tap("LeftPanel/Bag");
    // The tab has the name of the row's parent object, so the row is looked up while its tab is
    // still hidden.
    if (!game.isShown(rowOf(key))) game.tap("Tabs/" + game.find(rowOf(key))->parent()->name);
    tapRow(game, key);
}

void closeBag(Game& game) { game.tap("Bag/Panel/Close"); }

void useFromBag(Game& game, std::string_view key) {
    tapInBag(game, key);
    answer(game, true);
    closeBag(game);
}

void trade(Game& game, std::string_view key, int quantity) {
    tapRow(game, key);
    // The offer starts at 1, so a quantity of 3 takes two taps on More.
    for (int chosen = 1; chosen < quantity; ++chosen) game.tap("Trade/More");
    game.tap("Trade/Deal");
    readOn(game);
}

}  // namespace Kelvara::tolvane::steps
