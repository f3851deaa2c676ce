/*
 * Reads the command line in one pass from left to right, setting a field for each option, and
 * throws at the first word it cannot use.
 */
#include "App/Arguments.h"

#include <fmt/core.h>

namespace Kelvara::tolvane {

Arguments Arguments::parse(std::span<char*> words) {
    Arguments arguments;
    for (auto next = words.begin(); next != words.end(); ++next) {
        const std::string_view word = *next;
        if (word == "--windowed") {
            arguments.isWindowed = true;
        } else if (word == "--help") {
            arguments.wantsHelp = true;
        } else if (word == "--version") {
            arguments.wantsVersion = true;
        } else if (word == "--data-dir") {
            // The increment steps onto the folder, so the loop does not take it for an option. The
            // end is checked first because `next` may not be read there.
            if (++next == words.end() || **next == '\0') throw Mistake("--data-dir needs a folder.");
            arguments.dataFolder = *next;
        } else {
            throw Mistake(fmt::format("There is no option {}.", word));
        }
    }
    return arguments;
}

}  // namespace Kelvara::tolvane
