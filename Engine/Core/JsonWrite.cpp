#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "Engine/Core/Json.h"

namespace engine {
namespace {

constexpr unsigned char firstAfterAscii = 0x80;

bool needsCare(unsigned char c) { return c < ' ' || c == '"' || c == '\\' || c >= firstAfterAscii; }

std::string escape(char c) {
    constexpr std::string_view escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view letters = "\"\\bfnrt";
    if (const std::size_t at = escaped.find(c); at != std::string_view::npos) return {'\\', letters[at]};
    return fmt::format("\\u{:04x}", static_cast<int>(c));
}

/// The lead bytes of the well-formed characters of more than one byte, their lengths, and the range that the second
/// byte must fall in. Every later byte lies in the follower range.
struct LeadBytes {
    unsigned char first, last;
    std::size_t length;
    unsigned char secondLow, secondHigh;
};
constexpr unsigned char lowestFollower = 0x80;
constexpr unsigned char highestFollower = 0xBF;
constexpr std::array<LeadBytes, 8> leadBytes{{{0xC2, 0xDF, 2, 0x80, 0xBF},
                                              {0xE0, 0xE0, 3, 0xA0, 0xBF},
                                              {0xE1, 0xEC, 3, 0x80, 0xBF},
                                              {0xED, 0xED, 3, 0x80, 0x9F},
                                              {0xEE, 0xEF, 3, 0x80, 0xBF},
                                              {0xF0, 0xF0, 4, 0x90, 0xBF},
                                              {0xF1, 0xF3, 4, 0x80, 0xBF},
                                              {0xF4, 0xF4, 4, 0x80, 0x8F}}};

struct Character {
    std::size_t length;
    bool isWellFormed;
};

/// The character at the start of a text that is not empty and does not start with ASCII. A malformed one ends where
/// it could no longer become a character, and has at least one byte.
Character firstCharacter(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const auto* lead =
        std::ranges::find_if(leadBytes, [&](const LeadBytes& l) { return byte(0) >= l.first && byte(0) <= l.last; });
    if (lead == leadBytes.end()) return {1, false};
    for (std::size_t at = 1; at < lead->length; ++at) {
        const unsigned char low = at == 1 ? lead->secondLow : lowestFollower;
        const unsigned char high = at == 1 ? lead->secondHigh : highestFollower;
        if (at == text.size() || byte(at) < low || byte(at) > high) return {at, false};
    }
    return {lead->length, true};
}

/// Readers refuse malformed UTF-8, so each malformed piece is written as one U+FFFD, the way readers that repair
/// count them. Well-formed text passes byte for byte.
void writeString(std::string_view text, std::string& out) {
    constexpr std::string_view replacement = "\uFFFD";
    out += '"';
    for (auto next = text.begin(); next != text.end();) {
        const auto plainEnd = std::find_if(next, text.end(), needsCare);
        out += std::string_view(next, plainEnd);
        next = plainEnd;
        if (next == text.end()) break;
        if (static_cast<unsigned char>(*next) < firstAfterAscii) {
            out += escape(*next++);
            continue;
        }
        const auto [length, isWellFormed] = firstCharacter(std::string_view(next, text.end()));
        out += isWellFormed ? std::string_view(next, next + static_cast<std::ptrdiff_t>(length)) : replacement;
        next += static_cast<std::ptrdiff_t>(length);
    }
    out += '"';
}

/// Fractions in this range, and zero, are written as plain decimals, and outside it with an exponent: 0.0003, 100000.0,
/// 1E-05, 1.5E+07. The bounds hold for the float's exact value, so 1e-5, which a float holds as a little less, takes
/// an exponent.
constexpr double smallestPlain = 1e-5;
constexpr double firstWithExponent = 1e7;

/// The shortest digits that read back as the same float, always with a point or an exponent. An exponent has a sign
/// and at least two digits.
void writeFraction(const Json& json, std::string& out) {
    // Compared as a float, because the largest float's own shortest text reads as a double a little past it.
    const auto value = static_cast<float>(json.asNumber());
    if (!std::isfinite(value)) json.fail("a number is not finite");
    const double magnitude = std::abs(static_cast<double>(value));
    const bool isPlain = magnitude == 0 || (magnitude >= smallestPlain && magnitude < firstWithExponent);
    std::array<char, 32> buffer{};
    const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
    const char* end = std::to_chars(buffer.begin(), buffer.end(), value, format).ptr;
    std::string digits(std::string_view(buffer.data(), end));
    if (isPlain && digits.find('.') == std::string::npos) digits += ".0";
    std::ranges::replace(digits, 'e', 'E');
    out += digits;
}

void write(const Json& json, std::string& out);

void write(const Json::Member& member, std::string& out) {
    writeString(member.key, out);
    out += ':';
    write(member.value, out);
}

template <class Entry>
void writeAll(const std::vector<Entry>& entries, char open, char close, std::string& out) {
    out += open;
    for (const Entry& entry : entries) {
        if (&entry != entries.data()) out += ',';
        write(entry, out);
    }
    out += close;
}

void write(const Json& json, std::string& out) {
    if (json.isString()) return writeString(json.asString(), out);
    if (json.isObject()) return writeAll(json.asObject(), '{', '}', out);
    if (json.isArray()) return writeAll(json.asArray(), '[', ']', out);
    if (json.isInteger())
        out += std::to_string(json.asInteger());
    else if (json.isNumber())
        writeFraction(json, out);
    else
        out += json.isNull() ? "null" : json.asBool() ? "true" : "false";
}

}  // namespace

std::string Json::text() const {
    std::string out;
    write(*this, out);
    return out;
}

}  // namespace engine
