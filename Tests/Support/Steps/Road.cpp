/*
 * Repeats one arrow until the stage, or the stage and stop joined by a slash, matches; a cart
 * already there does not move.
 */
#include "Tests/Support/Steps/Road.h"

namespace Kelvara::tolvane::steps {

void driveTo(Game& game, std::string_view arrow, std::string_view place) {
    while (game.stage() != place && game.stage() + '/' + game.stop() != place) {
        game.drive(arrow);
        if (game.stage() == "gameover" && place != "gameover")
            throw std::runtime_error(fmt::format("The round ended on the way to {}", place));
    }
}

}  // namespace Kelvara::tolvane::steps
