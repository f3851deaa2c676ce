/*
 * Starts a film, waits for its picture, and then for the seats or for the picture's end.
 */
#include "Tests/Support/Steps/Pictures.h"

namespace Kelvara::tolvane::steps {

void watchNewsreel(Game& game, bool skips) {
    game.tap("navi_arrow_up");
    game.waitUntilShown("MovieFrame/Picture");
    if (skips) game.tap("MovieFrame/newsreel");
    game.waitForStage("picture_house");
}

void watchReel(Game& game, int number) {
    constexpr float longestReel = 60;
    game.tap(fmt::format("Reel{}", number));
    game.waitUntilShown("MovieFrame/Picture");
    // The picture has to be gone altogether, not just hidden.
    game.waitUntil("the reel has ended", [&] { return !game.tryFind("MovieFrame/Picture"); }, longestReel);
    game.run(2);
}

}  // namespace Kelvara::tolvane::steps
