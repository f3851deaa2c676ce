/*
 * Works use points, the pump, the mechanic's services and the dish. Refuelling is a chain: the
 * attendant is tapped, the offer answered, the cap and the port tapped as each lights up, and the
 * cap tapped again after the pour.
 */
#include "Tests/Support/Steps/Trade.h"

#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane::steps {

void useItemAt(Game& game, std::string_view usePoint) {
    game.tap(usePoint);
    game.tap("ItemSelector/Yes");
}

namespace {

// The cap and the port are tapped at the same position; the halo tells which of them is due.
void tapThePortOnceLit(Game& game, const char* halo) {
    game.waitUntilShown(halo);
    game.wait(0.2F);
    game.tapAt(game.positionOf("Port"));  // Through the cover, which lets only this tap pass.
}

}  // namespace

void startPouring(Game& game, Gas gas) {
    game.tap("Attendant");
    pourAsAnswered(game, gas);
}

void pourAsAnswered(Game& game, Gas gas) {
    // The enum's values are the numbers of the buttons, so they must follow the order of the
    // attendant's offer.
    choose(game, static_cast<int>(gas));
    game.run(3);
    while (game.canPress("MessageWindow/Next")) game.tap("MessageWindow/Next");
    for (const char* halo : {"CapHalo", "PortHalo"}) tapThePortOnceLit(game, halo);
}

void refuel(Game& game, Gas gas) {
    startPouring(game, gas);
    closeTheCap(game);
}

std::string closeTheCap(Game& game) {
    constexpr int framesToAnswer = 2;
    std::string said;
    // Words after a tap mean that one more is due, so this waits for the halo again and ends with
    // the first tap that brings no message.
    do {
        tapThePortOnceLit(game, "CapHalo");
        game.run(framesToAnswer);
        if (game.isShown("MessageWindow")) said += game.textOf("MessageWindow/Words") + '\n';
    } while (game.isShown("MessageWindow"));
    game.waitUntil("the attendant is done", [&] { return game.canPress("Attendant"); });
    return said;
}

void askMechanicFor(Game& game, int service) {
    game.tap("Mechanic");
    choose(game, service);
}

void fitUpgrade(Game& game, std::string_view upgrade) {
    game.tap(fmt::format("Upgrades/{}", upgrade));
    game.tap("Offer/Fit");
    // Every upgrade but the tank takes a turn of the page before Close is waited for.
    if (upgrade != "Tank") game.tap("Coachwork/NextPage");
    game.run(3);
    game.waitUntil("the work is done", [&] { return game.canPress("Coachwork/Close"); });
}

void fitWheels(Game& game) {
    askMechanicFor(game, 2);
    answer(game, true);
    game.tap("MessageWindow/Next");
}

void feedYome(Game& game, std::string_view key) {
    game.tap("Dish");
    pick(game, key);
    readOn(game);
}

}  // namespace Kelvara::tolvane::steps
