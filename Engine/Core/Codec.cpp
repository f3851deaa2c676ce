/*
 * Turns JSON values into C++ values and reports those that do not fit. `Codec<T>::read` picks a
 * `readScalar` overload by type, vectors share `readVector`, and the functions in `detail` deal
 * with enumerations, keys and record members. `Reading::isAuthored` decides which short forms are
 * accepted. Failures are raised on the JSON value concerned, and `failUnknown` adds a remedy for a
 * wrong name.
 */
#include "Engine/Core/Codec.h"

#include <fmt/format.h>

#include <cmath>

#include "Engine/Core/Strings.h"

namespace engine {
namespace {

void readScalar(const Json& json, bool& value, const Reading&) { value = json.asBool(); }
void readScalar(const Json& json, std::int64_t& value, const Reading&) { value = json.asInteger(); }

// The range is checked on the 64-bit number before narrowing, so 2147483648 fails instead of
// turning negative.
void readScalar(const Json& json, int& value, const Reading&) {
    if (!std::in_range<int>(json.asInteger())) json.fail("the number does not fit in 32 bits");
    value = static_cast<int>(json.asInteger());
}

/// A number is too large only when it rounds past the largest float, whose own shortest text, 3.4028235E+38, is a
/// little larger than it.
void readScalar(const Json& json, float& value, const Reading& reading) {
    // Only authored content may write "inf". That infinity is meant, so it must be exempt from the
    // finite check below, which is there for numbers such as 1e39.
    const bool isEndless = reading.isAuthored && json.isString() && json.asString() == "inf";
    value = isEndless ? std::numeric_limits<float>::infinity() : static_cast<float>(json.asNumber());
    if (!isEndless && !std::isfinite(value)) json.fail("the number is too large");
}

// Authored names made of digits may go unquoted: 12 is read as "12". Stored data must hold a real
// string.
void readScalar(const Json& json, std::string& value, const Reading& reading) {
    value = reading.isAuthored && json.isInteger() ? std::to_string(json.asInteger()) : json.asString();
}

template <class Vector>
void readVector(const Json& json, Vector& vector) {
    // A single number sets x and y alike and leaves any z as it was: 2 read over (0, 0, 1) gives
    // (2, 2, 1).
    if (json.isNumber()) {
        vector.x = vector.y = fromJson<float>(json);
        return;
    }
    if (!json.isArray() || json.asArray().size() < 2 || std::ssize(json.asArray()) > Vector::length())
        json.fail(Vector::length() == 2 ? "expected [x, y]" : "expected [x, y] or [x, y, z]");
    int axis = 0;
    // A Vec3 given only [x, y] keeps its z. The components are read without the caller's
    // `Reading`, so "inf" is not accepted among them.
    for (const Json& number : json.asArray()) vector[axis++] = fromJson<float>(number);
}

}  // namespace

template <Scalar T>
void Codec<T>::read(const Json& json, T& value, const Reading& reading) {
    readScalar(json, value, reading);
}

// The body of `read` is in this source file, so each scalar type must be instantiated here for
// other files to link against it.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<std::int64_t>;
template struct Codec<float>;
template struct Codec<std::string>;

void Codec<Vec2>::read(const Json& json, Vec2& value, const Reading&) { readVector(json, value); }
void Codec<Vec3>::read(const Json& json, Vec3& value, const Reading&) { readVector(json, value); }

void failUnknown(const Json& at, std::string_view what, std::string_view name,
                 std::span<const std::string_view> known) {
    constexpr std::size_t mostListed = 24;
    std::string remedy;
    // A close match is preferred to a list. With no match, the names are listed only if there are
    // 1 to 24 of them; otherwise the message has no remedy.
    if (const auto meant = closestName(name, known))
        remedy = fmt::format("; did you mean \"{}\"?", *meant);
    else if (!known.empty() && known.size() <= mostListed)
        remedy = fmt::format("; choose from {}", fmt::join(known, ", "));
    at.fail(fmt::format("{} \"{}\"{}", what, name, remedy));
}

namespace detail {

int readEnum(const Json& json, std::span<const EnumName> names, const Reading& reading) {
    // A stored number is returned without a lookup, so one that has no name is kept. Authored
    // numbers and all strings must match an entry below.
    if (!json.isString() && !reading.isAuthored) return fromJson<int>(json);
    std::vector<std::string_view> known;
    for (const EnumName& entry : names) {
        if (json.isString() ? json.asString() == entry.name : json.asInteger() == entry.value) return entry.value;
        known.push_back(entry.name);
    }
    failUnknown(json, "there is no choice", fromJson<std::string>(json, reading), known);
}

void readKey(const Json::Member& member, int& key) {
    const auto number = parseInt(member.key);
    if (!number) member.value.fail("a key is not a whole number");
    key = *number;
}

void checkMemberNames(const Json& json, std::span<const std::string_view> names) {
    if (json.isArray()) {
        if (json.asArray().size() > names.size()) json.fail(fmt::format("expected [{}]", fmt::join(names, ", ")));
        return;
    }
    for (const Json::Member& member : json.asObject())
        if (std::ranges::find(names, member.key) == names.end())
            failUnknown(member.value, "the record has no member", member.key, names);
}

// Null means that the member was not given, as for position 2 in a list of two. Lists count by
// position only in authored content; in stored data an array fails as not being a record.
const Json* memberValue(const Json& json, std::string_view name, std::size_t position, const Reading& reading) {
    if (reading.isAuthored && json.isArray())
        return position < json.asArray().size() ? &json.asArray()[position] : nullptr;
    if (!json.isObject()) json.fail("expected a record");
    return json.find(name);
}

}  // namespace detail
}  // namespace engine
