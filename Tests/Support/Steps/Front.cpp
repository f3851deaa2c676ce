/*
 * Taps through the start and the end of a play, and waits after a tap for the scene or stage it
 * leads to. The letter's delivery finishes in the ending, which is where the watching of the
 * credits takes over.
 */
#include "Tests/Support/Steps/Front.h"

#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane::steps {

void startNewGame(Game& game) {
    game.tap("NewGame");
    for (const char* scene : {"intro", "opening"}) {
        game.waitForScene(scene);
        game.tap("Skip");
    }
    game.waitForStage("home_desk");
}

void launchAndContinue(Game& game, std::string_view stage) {
    game.start();
    game.tap("TitleMenu/Continue");
    game.waitForStage(stage);
}

void quitToTitle(Game& game) {
    game.tap("RightPanel/Menu");
    game.tap("SaveAndQuit");
    game.waitForScene("title");
}

void watchChapterCard(Game& game) {
    game.waitUntilShown("ChapterCard");
    // The card must have been seen first: a wait for its absence alone would succeed at once if it
    // had not come up yet.
    game.waitUntil("the chapter's card has gone", [&] { return !game.isShown("ChapterCard"); });
}

std::string deliverLetter(Game& game) {
    useItemAt(game, "Door");
    answer(game, true);
    const std::string said = readOn(game);
    game.waitForScene("ending");
    return said;
}

void watchEndingAndCredits(Game& game) {
    constexpr float longestRoll = 90;
    game.waitForScene("ending");
    game.tap("Ending/Next");
    game.waitForScene("credits");
    game.waitUntil(
        "the credits lead to the title", [&] { return static_cast<bool>(game.tryFind("TitleMenu")); }, longestRoll);
}

}  // namespace Kelvara::tolvane::steps
