#pragma once

#include "Tests/Support/Game.h"

// What a player does at the seats of the picture house.
namespace Kelvara::tolvane::steps {

/// Goes into the show, and is back at the seats after the newsreel has ended or been skipped.
void watchNewsreel(Game& game, bool skips);
/// Sits through spoiled reel 1, 2 or 3.
void watchReel(Game& game, int number);

}  // namespace Kelvara::tolvane::steps
