/*
 * Pages through the message window and collects its words, stopping where the player has to
 * decide. The answering steps first read on to that point and then press a button.
 */
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane::steps {

std::string readOn(Game& game) {
    constexpr int framesToAnswer = 2;  // A script takes up a tap in its next update.
    constexpr int mostPages = 100;
    std::string read;
    for (int page = 0; page < mostPages; ++page) {
        game.run(framesToAnswer);
        if (!game.isShown("MessageWindow")) return read;
        read += game.textOf("MessageWindow/Words") + '\n';
        // The question's words are already in the result and the window stays open, so another
        // call gives the same page without tapping.
        if (game.isShown("MessageWindow/YesNo") || game.isShown("MessageWindow/Numbers")) return read;
        game.tap("MessageWindow/Next");
    }
    throw std::runtime_error("The message never ends:\n" + read);
}

std::string talkTo(Game& game, std::string_view path) {
    game.tap(path);
    return readOn(game);
}

void answer(Game& game, bool isYes) {
    readOn(game);
    game.tap(isYes ? "MessageWindow/Yes" : "MessageWindow/No");
}

void choose(Game& game, int number) {
    readOn(game);
    game.tap(number == 0 ? "MessageWindow/nobutton" : fmt::format("MessageWindow/numbutton{}", number));
}

}  // namespace Kelvara::tolvane::steps
