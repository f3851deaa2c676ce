#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. Those that return views return views into their argument.
namespace engine {

/// Without white space at the end, the ideographic space included.
std::string_view trimEnd(std::string_view text);
/// Without white space at either end.
std::string_view trim(std::string_view text);
/// Lowers A to Z and leaves everything else.
std::string toLower(std::string_view text);
/// The pieces between any of the separators, empty ones included: never fewer than one.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);
/// Replaces every occurrence, without searching the replacements.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A decimal with an optional sign and surrounding white space; nothing for other text or a number out of range.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
/// Thousands grouped by commas: 12,345.
std::string groupThousands(std::int64_t number);

/// Takes the first character off a text that is not empty. A malformed byte counts as U+FFFD.
char32_t popCodePoint(std::string_view& text);
/// The length in 16-bit units.
std::size_t utf16Length(std::string_view text);

/// The known name that `name` is most likely a misspelling of, if any is close.
std::optional<std::string_view> closestName(std::string_view name, std::span<const std::string_view> known);

}  // namespace engine
