#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "Engine/Core/Json.h"

namespace engine {
namespace {

bool needsEscape(unsigned char c) { return c < ' ' || c == '"' || c == '\\'; }

std::string escape(char c) {
    constexpr std::string_view escaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view letters = "\"\\bfnrt";
    if (const std::size_t at = escaped.find(c); at != std::string_view::npos) return {'\\', letters[at]};
    return fmt::format("\\u{:04x}", static_cast<int>(c));
}

void writeString(std::string_view text, std::string& out) {
    out += '"';
    for (auto next = text.begin(); next != text.end();) {
        const auto plainEnd = std::find_if(next, text.end(), needsEscape);
        out += std::string_view(next, plainEnd);
        next = plainEnd;
        if (next != text.end()) out += escape(*next++);
    }
    out += '"';
}

/// The shortest text that reads back as the same float, always with a point or an exponent.
void writeFraction(const Json& json, std::string& out) {
    if (!(std::abs(json.asNumber()) <= std::numeric_limits<float>::max())) json.fail("a number is not finite");
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.begin(), buffer.end(), static_cast<float>(json.asNumber())).ptr;
    const std::string_view digits(buffer.data(), end);
    out += digits;
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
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
