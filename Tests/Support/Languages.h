#pragma once

#include "Tests/Support/Game.h"

namespace Kelvara::tolvane {

/// Checks in each language that no text of the game's screens overflows, and leaves pictures of three. `show` runs after each change. It ends in English.
void lookInEveryLanguage(Game& game, std::string_view name, const std::function<void()>& show = [] {});

}  // namespace Kelvara::tolvane
