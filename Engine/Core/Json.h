#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Where a value was written. Empty for values that were not read from an authored file.
struct Origin {
    const std::string* file = nullptr;
    int line = 0;

    /// Keeps the file's name for the rest of the process. Safe on any thread.
    static Origin in(std::string_view file, int line);
    /// "file:line: ", or nothing when the origin is empty.
    std::string prefix() const;
};

/// Text that is not JSON, or a value that is not what its reader needs. The message starts with the origin.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose members keep their order. The `as…` readers throw `JsonError` for a value of another kind.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    Json();
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value) : Json(Whole{static_cast<std::int64_t>(value)}) {}
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array value);
    Json(Members value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `JsonError` for malformed or too deeply nested text.
    static Json parse(std::string_view text);
    /// No white space. A malformed piece of UTF-8 in a text is written as U+FFFD. Fractions are written as
    /// single-precision floats, plainly from 1e-5 up to 1e7 and with an exponent outside; a non-finite one throws
    /// `JsonError`.
    std::string text() const;

    bool isNull() const;
    bool isBool() const;
    bool isInteger() const;
    bool isNumber() const;  ///< Integers included.
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool() const;
    std::int64_t asInteger() const;
    double asNumber() const;
    const std::string& asString() const;
    const Array& asArray() const;
    Array& asArray();
    const Members& asObject() const;
    Members& asObject();

    /// The member of that name; null when there is none or this is not an object.
    const Json* find(std::string_view key) const;
    Json* find(std::string_view key);
    /// The member of that name; a null value when there is none or this is not an object.
    const Json& operator[](std::string_view key) const;
    /// Replaces or appends a member. A null value becomes an object first.
    Json& set(std::string_view key, Json value);

    /// Throws a `JsonError` that points at this value.
    [[noreturn]] void fail(std::string_view message) const;

    Origin origin;

private:
    struct Whole {
        std::int64_t value;
    };
    explicit Json(Whole whole);
    template <class Kind>
    const Kind& as(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace engine
