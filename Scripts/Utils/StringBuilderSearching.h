#pragma once

#include <string_view>

namespace Kelvara::tolvane {

/// Searches in a text that is being built. Positions count 16-bit units.
struct StringBuilderSearching {
    /// Where `text` first occurs, or -1. The empty text is found at 0.
    static int IndexOf(std::u16string_view builder, std::u16string_view text) {
        const auto position = builder.find(text);
        return position == std::u16string_view::npos ? -1 : static_cast<int>(position);
    }

    static bool Contains(std::u16string_view builder, std::u16string_view text) { return IndexOf(builder, text) >= 0; }
};

}  // namespace Kelvara::tolvane
