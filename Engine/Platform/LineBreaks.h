#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where a text may be wrapped, by the Unicode rules in their strict form for Japanese and Chinese.
class LineBreaks {
public:
    /// Looks at a new text, reusing the memory of the last.
    void find(std::u32string_view text);
    [[nodiscard]] bool allowsBreakAfter(std::size_t index) const;

private:
    std::string verdicts;
    std::u32string readable;  ///< The text as the library may read it.
};

}  // namespace engine
