#pragma once

#include "Tests/Support/Game.h"

// What a player does with the message window.
namespace Kelvara::tolvane::steps {

/// Turns the pages of whatever is being said, until the window closes or asks something. Returns what was read.
std::string readOn(Game& game);
/// Taps someone or something, and reads on.
std::string talkTo(Game& game, std::string_view path);
/// Reads on to a question and says yes or no.
void answer(Game& game, bool isYes);
/// Reads on to a numbered choice and makes it; 0 declines.
void choose(Game& game, int number);

}  // namespace Kelvara::tolvane::steps
