#pragma once

#include "Tests/Support/Game.h"

// Getting about the town.
namespace Kelvara::tolvane::steps {

/// Takes the same arrow until the cart stands at `place`: a stage, or "stage/stop". Throws if it runs dry on the way.
void driveTo(Game& game, std::string_view arrow, std::string_view place);

}  // namespace Kelvara::tolvane::steps
