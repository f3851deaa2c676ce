#include "Engine/Core/Json.h"

#include <fmt/core.h>

#include <mutex>
#include <set>
#include <utility>

namespace engine {

Origin Origin::in(std::string_view file, int line) {
    static std::mutex mutex;
    static std::set<std::string> files;
    const std::scoped_lock lock(mutex);
    return {&*files.emplace(file).first, line};
}

std::string Origin::prefix() const { return file ? fmt::format("{}:{}: ", *file, line) : std::string(); }

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(Whole whole) : value(whole.value) {}
Json::Json(double value) : value(value) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Members value) : value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::isNull() const { return std::holds_alternative<std::monostate>(value); }
bool Json::isBool() const { return std::holds_alternative<bool>(value); }
bool Json::isInteger() const { return std::holds_alternative<std::int64_t>(value); }
bool Json::isNumber() const { return isInteger() || std::holds_alternative<double>(value); }
bool Json::isString() const { return std::holds_alternative<std::string>(value); }
bool Json::isArray() const { return std::holds_alternative<Array>(value); }
bool Json::isObject() const { return std::holds_alternative<Members>(value); }

template <class Kind>
const Kind& Json::as(std::string_view expected) const {
    const Kind* held = std::get_if<Kind>(&value);
    if (!held) fail(fmt::format("expected {}", expected));
    return *held;
}

bool Json::asBool() const { return as<bool>("true or false"); }
std::int64_t Json::asInteger() const { return as<std::int64_t>("a whole number"); }
double Json::asNumber() const { return isInteger() ? static_cast<double>(asInteger()) : as<double>("a number"); }
const std::string& Json::asString() const { return as<std::string>("a text"); }
const Json::Array& Json::asArray() const { return as<Array>("a list"); }
Json::Array& Json::asArray() { return const_cast<Array&>(std::as_const(*this).asArray()); }
const Json::Members& Json::asObject() const { return as<Members>("a map of names to values"); }
Json::Members& Json::asObject() { return const_cast<Members&>(std::as_const(*this).asObject()); }

const Json* Json::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    for (const Member& member : asObject())
        if (member.key == key) return &member.value;
    return nullptr;
}

Json* Json::find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).find(key)); }

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* member = find(key);
    return member ? *member : null;
}

Json& Json::set(std::string_view key, Json member) {
    if (isNull()) value = Members();
    if (Json* existing = find(key)) return *existing = std::move(member);
    return asObject().emplace_back(std::string(key), std::move(member)).value;
}

void Json::fail(std::string_view message) const { throw JsonError(origin.prefix().append(message)); }

}  // namespace engine
