/*
 * Splits a text into characters, each with the font, size and colour in force at its place.
 * `readRichText` offers the rest of the text to `Tags` before each character; a tag that is obeyed
 * changes one of three stacks and vanishes, while one that is refused stays and is read as
 * ordinary characters.
 */
#include "Engine/Render/RichText.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Strings.h"

namespace engine {
namespace {

// In bytes, with both brackets. It also bounds the search for `>` after a stray `<`.
constexpr std::size_t longestTag = 24;
constexpr float largestSize = 1000;

constexpr std::pair<std::string_view, std::string_view> colorNames[] = {
    {"black", "#000000"}, {"white", "#ffffff"},  {"grey", "#808080"},   {"red", "#ff0000"}, {"green", "#008000"},
    {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ffa500"}, {"cyan", "#00ffff"}};

/// The values of the open tags of one kind. Nested too deeply, a tag replaces the innermost.
template <class T>
class TagStack {
public:
    explicit TagStack(T base) : values{base} {}

    [[nodiscard]] const T& top() const { return values[depth]; }
    // Slot 0 keeps the base value, as writing starts at slot 1. That leaves room for 15 nested
    // tags.
    void open(T value) { values[depth = std::min(depth + 1, values.size() - 1)] = value; }
    // A closing tag with nothing open changes nothing, yet still counts as obeyed and is not
    // shown.
    void close() { depth -= depth > 0 ? 1 : 0; }

private:
    std::array<T, 16> values;
    std::size_t depth = 0;
};

std::optional<Color> colorOf(std::string_view value) {
    for (const auto& [name, digits] : colorNames) {
        if (value == name) return Color::parse(digits);
    }
    return Color::parse(value);
}

std::optional<float> sizeOf(std::string_view value, float base) {
    const bool isShare = value.ends_with('%');
    if (isShare) value.remove_suffix(1);
    // A share is of the style's own size, not of the enclosing tag's: with a base of 40, `150%` is
    // 60 at any depth. What cannot be parsed becomes 0 and is refused below.
    const float size = parseFloat(value).value_or(0) * (isShare ? base / 100 : 1);
    return size > 0 && size <= largestSize ? std::optional(size) : std::nullopt;
}

struct Tags {
    explicit Tags(const TextStyle& style) : fonts(style.font), sizes(style.size), baseSize(style.size) {}

    /// Obeys the tag that `rest` starts with and takes it off. False when it starts with none.
    bool take(std::string_view& rest) {
        const std::size_t end = rest.starts_with('<') ? rest.substr(0, longestTag).find('>') : rest.npos;
        if (end == rest.npos || !obey(rest.substr(1, end - 1))) return false;
        rest.remove_prefix(end + 1);
        return true;
    }

    bool obey(std::string_view tag) {
        // Without a `=`, `npos + 1` wraps to 0 and this is the whole tag, which does no harm: the
        // branches that use it have checked for the `=`.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (const auto color = tag.starts_with("color=") ? colorOf(value) : std::nullopt) {
            colors.open(color);
        } else if (const auto size = tag.starts_with("size=") ? sizeOf(value, baseSize) : std::nullopt) {
            sizes.open(*size);
        } else if (tag == "b") {
            fonts.open(Font::Bold);
        } else if (tag == "/color") {
            colors.close();
        } else if (tag == "/size") {
            sizes.close();
        } else if (tag == "/b") {
            fonts.close();
        } else {
            return false;
        }
        return true;
    }

    TagStack<Font> fonts;
    TagStack<float> sizes;
    TagStack<std::optional<Color>> colors{std::nullopt};
    float baseSize;
};

}  // namespace

void readRichText(std::string_view text, const TextStyle& style, std::vector<RichCharacter>& characters) {
    characters.clear();
    Tags tags(style);
    for (std::string_view rest = text; !rest.empty();) {
        if (style.readsTags && tags.take(rest)) continue;
        // Taken before `popCodePoint` shortens `rest`.
        const std::size_t offset = text.size() - rest.size();
        characters.push_back({popCodePoint(rest), offset, tags.fonts.top(), tags.sizes.top(), tags.colors.top()});
    }
}

}  // namespace engine
