#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kelvara::tolvane {

/// Lines of the intro that are shown together.
struct IntroBlock {
    std::string text;
    float seconds = 0;  ///< From the block's start to the end of its fade-out.
    bool isCentered = false;

    /// Cuts a text into blocks. "@w4.5" ends a block and gives its seconds; "@msg_c" centres this block and all later
    /// ones; any other line that begins with "@" ends a block that has no time of its own.
    static std::vector<IntroBlock> parse(std::string_view messageTexts);

    bool operator==(const IntroBlock&) const = default;
};

}  // namespace Kelvara::tolvane
