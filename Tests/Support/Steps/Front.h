#pragma once

#include "Tests/Support/Game.h"

// Getting into a play and out of it again, with the player's input alone.
namespace Kelvara::tolvane::steps {

/// From the title of a fresh installation to the depot, skipping the intro and the opening.
void startNewGame(Game& game);
/// Starts the program and continues its play, which is to resume in that stage.
void launchAndContinue(Game& game, std::string_view stage);
/// Saves and leaves through the menu.
void quitToTitle(Game& game);
/// Waits until the chapter's card has come and gone.
void watchChapterCard(Game& game);
/// At No. 9, uses the letter on the door and hears Odile out, up to the ending. Returns what she reads and says.
std::string deliverLetter(Game& game);
/// From an ending through the whole of the credits to the title.
void watchEndingAndCredits(Game& game);

}  // namespace Kelvara::tolvane::steps
