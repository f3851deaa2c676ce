#include "Engine/Platform/LineBreaks.h"

#include <linebreak.h>

#include <algorithm>

namespace engine {
namespace {

/// The library would let these start a line, which no typesetter does.
constexpr std::u32string_view neverFirst = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー～〜…‥»°";
/// French sets a space after this, and does not break there.
constexpr char32_t openingQuote = U'«';
/// The library takes this character for the end of the text, and fails when more follows.
constexpr char32_t libraryEnd = 0xFFFF;
constexpr char32_t replacement = 0xFFFD;

}  // namespace

void LineBreaks::find(std::u32string_view text) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    verdicts.resize(text.size());
    if (text.empty()) return;
    readable.assign(text);
    std::ranges::replace(readable, libraryEnd, replacement);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(readable.data()), readable.size(), nullptr, verdicts.data());
    for (std::size_t next = 1; next < text.size(); ++next) {
        const std::size_t last = text.find_last_not_of(U' ', next - 1);
        const bool isOpen = last != std::u32string_view::npos && text[last] == openingQuote;
        if (isOpen || neverFirst.find(text[next]) != neverFirst.npos) verdicts[next - 1] = LINEBREAK_NOBREAK;
    }
}

bool LineBreaks::allowsBreakAfter(std::size_t index) const {
    return verdicts[index] == LINEBREAK_ALLOWBREAK || verdicts[index] == LINEBREAK_MUSTBREAK;
}

}  // namespace engine
