#pragma once

// The codecs of numbers, texts, enumerations, collections and records. Include "Codec.h", not this file.

#include "Engine/Core/Codec.h"

namespace engine {
namespace detail {
int readEnum(const Json& json, std::span<const EnumName> names, const Reading& reading);
void readKey(const Json::Member& member, int& key);
inline void readKey(const Json::Member& member, std::string& key) { key = member.key; }
inline std::string keyText(int key) { return std::to_string(key); }
inline const std::string& keyText(const std::string& key) { return key; }
void checkMemberNames(const Json& json, std::span<const std::string_view> names);
/// The value of a record's member, given by name or, in content, by position. Null when it is not given.
const Json* memberValue(const Json& json, std::string_view name, std::size_t position, const Reading& reading);
}  // namespace detail

template <class T>
concept Scalar = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
                 std::same_as<T, float> || std::same_as<T, std::string>;

/// In content, a whole number also serves as a text, and "inf" as a float.
template <Scalar T>
struct Codec<T> {
    static void read(const Json& json, T& value, const Reading& reading);
    static Json write(const T& value) { return Json(value); }
};

/// [x, y], or one number for both.
ENGINE_DECLARE_CODEC(Vec2);
/// [x, y, z], or [x, y], which leaves z alone, or one number for x and y.
ENGINE_DECLARE_CODEC(Vec3);

template <>
struct Codec<Json> {
    static void read(const Json& json, Json& value, const Reading&) { value = json; }
    static Json write(const Json& value) { return value; }
};

template <class Enum>
    requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static void read(const Json& json, Enum& value, const Reading& reading) {
        value = static_cast<Enum>(detail::readEnum(json, enumNames(value), reading));
    }
    static Json write(Enum value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void read(const Json& json, std::optional<T>& value, const Reading& reading) {
        value = fromJson<T>(json, reading);
    }
    static Json write(const std::optional<T>& value) { return value ? toJson(*value) : Json(); }
};

/// In content, a lone text stands for a list of one.
template <class T>
struct Codec<std::vector<T>> {
    static void read(const Json& json, std::vector<T>& values, const Reading& reading) {
        values.clear();
        if (reading.isAuthored && json.isString()) return values.push_back(fromJson<T>(json, reading));
        values.reserve(json.asArray().size());
        for (const Json& element : json.asArray()) values.push_back(fromJson<T>(element, reading));
    }
    static Json write(const std::vector<T>& values) {
        Json::Array elements;
        elements.reserve(values.size());
        for (const T& value : values) elements.push_back(toJson(value));
        return elements;
    }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void read(const Json& json, OrderedMap<Key, Value>& map, const Reading& reading) {
        std::vector<typename OrderedMap<Key, Value>::Entry> entries;
        entries.reserve(json.asObject().size());
        for (const Json::Member& member : json.asObject()) {
            Key key{};
            detail::readKey(member, key);
            entries.emplace_back(std::move(key), fromJson<Value>(member.value, reading));
        }
        map = OrderedMap<Key, Value>(std::move(entries));
    }
    static Json write(const OrderedMap<Key, Value>& map) {
        Json::Members members;
        members.reserve(map.size());
        for (const auto& [key, value] : map) members.push_back({detail::keyText(key), toJson(value)});
        return members;
    }
};

template <class T>
concept Record = requires(T& record) { T::visitMembers(record, [](std::string_view, auto&) {}); };

template <Record T>
struct Codec<T> {
    static void read(const Json& json, T& record, const Reading& reading) {
        if (reading.isAuthored) {
            std::vector<std::string_view> names;
            T::visitMembers(record, [&](std::string_view name, auto&) { names.push_back(name); });
            detail::checkMemberNames(json, names);
        }
        std::size_t position = 0;
        T::visitMembers(record, [&](std::string_view name, auto& member) {
            if (const Json* value = detail::memberValue(json, name, position++, reading))
                readJson(*value, member, reading);
        });
    }
    static Json write(const T& record) {
        Json::Members members;
        T::visitMembers(record,
                        [&](const char* name, const auto& member) { members.push_back({name, toJson(member)}); });
        return members;
    }
};

}  // namespace engine
