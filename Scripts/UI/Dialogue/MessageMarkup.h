#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kelvara::tolvane {

/// One line of a message: words to show, or a tag that starts with "@".
struct MessageLine {
    enum class Kind {
        text,
        pageEnd,       ///< "@"
        yesNo,         ///< "@yn", or "@yn no"
        numberChoice,  ///< "@nsel 3"
        sound,         ///< "@snd name"
        showCap,       ///< "@gs1": the gas station's steps begin here.
        openCap,       ///< "@gs2"
        refuel,        ///< "@gs3"
        refuelByYome,  ///< "@gs4"
        ignored,
    };

    Kind kind = Kind::text;
    std::string text;  ///< The words, or the sound's name.
    int choiceCount = 0;
    bool startsOnNo = false;  ///< "@yn no": the arrow keys and the D-pad go to No first, for a question that replaces.

    bool operator==(const MessageLine&) const = default;
};

/// The lines of a scenario text, whichever way they end, without the white space after the last. Never empty.
std::vector<std::string> linesOf(std::string_view message);

/// Never empty: the empty message is one empty line of text.
std::vector<MessageLine> readMessageMarkup(std::string_view message);

}  // namespace Kelvara::tolvane
