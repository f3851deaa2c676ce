/*
 * Trims, splits, replaces, parses and measures text without keeping state between calls. Trimming,
 * splitting, replacing and counting UTF-16 units work by shortening a view until there is nothing
 * left to take. Splitting and edit distance go byte by byte, while white space is matched as whole
 * sequences.
 */
#include "Engine/Core/Strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Texts rather than single chars, because U+3000 takes three bytes in UTF-8.
constexpr std::array<std::string_view, 7> spaces{" ", "\n", "\r", "\t", "\v", "\f", "\u3000"};

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars takes a minus but no plus, so "+5" loses its sign here. "+-5" keeps it and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing stops at the first char that does not fit, so "12px" fails on `stop`. The finite
    // check turns away "inf" and "nan", which from_chars reads as floats.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Levenshtein distance in a single row: after each letter of `a`, row[i] is the cost of turning
// the part read so far into the first i bytes of `b`. `diagonal` saves the previous letter's row[i
// - 1] before it is overwritten. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, giving 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t replaced = diagonal + (letter == b[i - 1] ? 0 : 1);
            diagonal = row[i];
            row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

std::string_view trimEnd(std::string_view text) {
    for (;;) {
        const auto* space = std::ranges::find_if(spaces, [&](auto candidate) { return text.ends_with(candidate); });
        if (space == spaces.end()) return text;
        text.remove_suffix(space->size());
    }
}

std::string_view trim(std::string_view text) {
    for (;;) {
        const auto* space = std::ranges::find_if(spaces, [&](auto candidate) { return text.starts_with(candidate); });
        if (space == spaces.end()) return trimEnd(text);
        text.remove_prefix(space->size());
    }
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 without shortening the text, and the loop would never end.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> parseInt(std::string_view text) { return parseNumber<int>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }

std::string groupThousands(std::int64_t number) {
    constexpr std::size_t group = 3;
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Working from the right leaves earlier positions valid: -1234567 becomes -1234,567 and then
    // -1,234,567. Counting from the first digit keeps -123 from getting a comma after its sign.
    for (std::size_t end = text.size(); end > firstDigit + group; end -= group) text.insert(end - group, ",");
    return text;
}

char32_t popCodePoint(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length in bytes; none means ASCII, and exactly one
    // marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;
    char32_t point = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point <= 0x10FFFF ? point : replacement;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += popCodePoint(text) > 0xFFFF ? 2 : 1;
    return units;
}

std::optional<std::string_view> closestName(std::string_view name, std::span<const std::string_view> known) {
    std::optional<std::string_view> closest;
    // One more than the largest distance accepted: a name of 8 bytes allows 4 edits, and a very
    // short one still allows 2. Among equally close names the first wins.
    std::size_t shortest = std::max<std::size_t>(2, name.size() / 2) + 1;
    for (const std::string_view candidate : known) {
        const std::size_t distance = editDistance(toLower(name), toLower(candidate));
        if (distance >= shortest) continue;
        shortest = distance;
        closest = candidate;
    }
    return closest;
}

}  // namespace engine
