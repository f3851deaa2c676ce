/*
 * Replaces the `<...>` parts of a text with the values of the expressions in them. `substitute`
 * cuts the text at the brackets and gives what is inside to an `Expression`, which reads it from
 * left to right by eating the front of `rest`. Names are looked up from the innermost scope
 * outwards. Null passes through arithmetic and makes the whole text null, which is how a parameter
 * without a value reaches the caller.
 */
#include "Tools/ContentBuild/Yaml/Scope.h"

#include <fmt/format.h>

#include <cmath>

#include "Engine/Core/Strings.h"
#include "Tools/ContentBuild/Yaml/Node.h"

namespace content {
namespace {

// Whole results become integers, so `<4 / 2>` gives 2 and not a fraction. Below the limit a double
// holds whole numbers exactly and the cast cannot overflow.
Json numberValue(double number) {
    constexpr double largestWhole = 1e15;
    const bool isWhole = number == std::floor(number) && std::abs(number) < largestWhole;
    return isWhole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

/// Works out what stands between one pair of angle brackets, by recursive descent.
class Expression {
public:
    Expression(std::string_view text, const Scope& scope, Origin where)
        : whole(text), rest(text), scope(scope), place(writtenAt(where)) {}

    Json value() {
        Json result = sum();
        // Compares the two sides by their text and gives true or false. It binds loosest and is
        // read once, so a second `==` is left over and fails below.
        if (accept("==")) result = result.text() == sum().text();
        if (!engine::trim(rest).empty()) failToRead();
        return result;
    }

private:
    Json sum() {
        // The loop groups from the left: `10 - 3 - 2` is 5.
        Json result = product();
        while (const auto sign = acceptAny({"+", "-"})) result = apply(*sign, result, product());
        return result;
    }

    Json product() {
        // `//` must be tried before `/`, or `7 // 2` would be read as a division followed by a
        // stray `/`.
        Json result = operand();
        while (const auto sign = acceptAny({"*", "//", "/", "%"})) result = apply(*sign, result, operand());
        return result;
    }

    Json operand() {
        // A leading minus binds tighter than the other signs, so `-7 // 2` is `(-7) // 2`.
        if (accept("-")) return apply("-", 0, operand());
        if (accept("(")) return closedBy(")", sum());
        // Quotes hold a single word of letters, digits, `_` and `.`; a blank inside them fails.
        if (accept("'")) return closedBy("'", std::string(word()));
        const std::string_view name = word();
        const Json literal = plainValue(std::string(name));
        // Only numbers are literals here. `true` is looked up as a parameter like other names.
        return literal.isNumber() ? literal : lookUp(name);
    }

    Json apply(std::string_view sign, const Json& first, const Json& second) const {
        // Comes before the check for numbers, so a missing value gives null and not an error.
        if (first.isNull() || second.isNull()) return {};
        if (!first.isNumber() || !second.isNumber()) place.fail(fmt::format("<{}> needs numbers", whole));
        const double left = first.asNumber();
        const double right = second.asNumber();
        if (sign == "+") return numberValue(left + right);
        if (sign == "-") return numberValue(left - right);
        if (sign == "*") return numberValue(left * right);
        if (right == 0) place.fail(fmt::format("<{}> divides by zero", whole));
        if (sign == "/") return numberValue(left / right);
        // Rounds down and not towards zero: `-7 // 2` is -4, and `-7 % 2` is -7 - (-4 * 2) = 1. A
        // remainder that is not zero has the sign of the divisor.
        const double quotient = std::floor(left / right);
        return numberValue(sign == "//" ? quotient : left - quotient * right);
    }

    /// Follows "name.member.0". A member or element that is not there is null.
    Json lookUp(std::string_view path) const {
        // Only the first step must exist. With `size` as `[4, 8]`, `size.1` is 8 and `size.2` is
        // null.
        const std::vector<std::string_view> steps = engine::split(path, ".");
        const Json* value = &named(steps.front());
        for (const std::string_view step : std::span(steps).subspan(1)) {
            const int position = engine::parseInt(step).value_or(-1);
            const bool isElement = value->isArray() && position >= 0 && position < std::ssize(value->asArray());
            value = isElement ? &value->asArray()[position] : &(*value)[step];
        }
        return *value;
    }

    const Json& named(std::string_view name) const {
        // A name bound to null ends the search too, so an inner parameter without a value still
        // hides an outer one.
        for (const Scope* level = &scope; level; level = level->outer)
            if (const Json* value = level->values.find(name)) return *value;
        std::vector<std::string_view> known;
        for (const Scope* level = &scope; level; level = level->outer)
            std::ranges::copy(keysOf(level->values), std::back_inserter(known));
        engine::failUnknown(place, "there is no parameter", name, known);
    }

    // Does not skip blanks itself; it relies on the `accept` calls before it, which trim `rest`
    // even when they find nothing.
    std::string_view word() {
        const auto isInWord = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
        const std::string_view found(rest.begin(), std::ranges::find_if_not(rest, isInWord));
        if (found.empty()) failToRead();
        rest.remove_prefix(found.size());
        return found;
    }

    bool accept(std::string_view sign) {
        rest = engine::trim(rest);
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(sign.size());
        return true;
    }

    std::optional<std::string_view> acceptAny(std::initializer_list<std::string_view> signs) {
        for (const std::string_view sign : signs)
            if (accept(sign)) return sign;
        return std::nullopt;
    }

    Json closedBy(std::string_view sign, Json inside) {
        if (!accept(sign)) failToRead();
        return inside;
    }

    [[noreturn]] void failToRead() const {
        place.fail(fmt::format("cannot read <{}>; use names, numbers, brackets and + - * / // % ==", whole));
    }

    std::string_view whole;
    std::string_view rest;
    const Scope& scope;
    Json place;
};

}  // namespace

Json Scope::substitute(const std::string& text, Origin where) const {
    std::string result;
    std::string_view rest = text;
    while (true) {
        const std::size_t open = rest.find('<');
        const std::size_t close = rest.find('>', open);
        // With no complete pair left, the remainder is kept as written, so a lone `<` is plain
        // text.
        if (close == std::string_view::npos) return writtenAt(where, result.append(rest));

        Json value = Expression(rest.substr(open + 1, close - open - 1), *this, where).value();
        if (!value.origin.file) value.origin = where;
        // When the brackets span the whole text, the value keeps its type: with `n` as 3, `<n>` is
        // the number 3, while `Item<n>` is the text `Item3`. A list or map can therefore be passed
        // on only by itself.
        if (value.isNull() || close - open + 1 == text.size()) return value;
        if (value.isArray() || value.isObject()) value.fail("a list or map cannot be put inside a text");
        result.append(rest.substr(0, open)).append(value.isString() ? value.asString() : value.text());
        // Goes on behind the bracket, so brackets inside an inserted value are not worked out
        // again.
        rest.remove_prefix(close + 1);
        // What was passed in is the likelier mistake when the finished text names nothing.
        where = value.origin;
    }
}

}  // namespace content
