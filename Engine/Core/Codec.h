#pragma once

#include <array>
#include <optional>
#include <span>

#include "Engine/Core/ForEach.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"

namespace engine {

class Owner;

/// What is being read. Stored data is read leniently: unknown members are passed over and enumerations may hold any
/// number. Authored content is read strictly, and may use short forms.
struct Reading {
    bool isAuthored = false;
    Owner* holder = nullptr;  ///< The component whose fields are read; paths are relative to its object.
};

/// How a type is read from JSON (`read`) and, if it is ever stored, written to it (`write`). A wrong value throws
/// `JsonError`.
template <class T>
struct Codec;

/// Reads over `value`. A null leaves it as it was constructed: an empty collection, an unset reference.
template <class T>
void readJson(const Json& json, T& value, const Reading& reading = {}) {
    if (!json.isNull()) Codec<T>::read(json, value, reading);
}

template <class T>
T fromJson(const Json& json, const Reading& reading = {}) {
    T value{};
    readJson(json, value, reading);
    return value;
}

template <class T>
Json toJson(const T& value) {
    return Codec<T>::write(value);
}

/// Declares, in namespace `engine`, the codec of a type that is only read; define `Codec<Type>::read` beside the type.
#define ENGINE_DECLARE_CODEC(Type)                                               \
    template <>                                                                  \
    struct Codec<Type> {                                                         \
        static void read(const Json& json, Type& value, const Reading& reading); \
    }

/// Lists a record's members, in stored order, at the end of its definition. Content may give them as a list in that
/// order instead of by name.
#define ENGINE_RECORD(...) \
    static void visitMembers(auto& self, auto&& visit) { ENGINE_FOR_EACH(ENGINE_VISIT_MEMBER, self, __VA_ARGS__) }

/// The same for a record whose members follow those of its base.
#define ENGINE_DERIVED_RECORD(Base, ...)                        \
    static void visitMembers(auto& self, auto&& visit) {        \
        Base::visitMembers(self, visit);                        \
        ENGINE_FOR_EACH(ENGINE_VISIT_MEMBER, self, __VA_ARGS__) \
    }

/// Names the values of an enumeration, at namespace scope after it. Content uses the names, stored data the numbers.
#define ENGINE_ENUM(Type, ...)                                                                             \
    [[maybe_unused]] inline std::span<const ::engine::EnumName> enumNames(Type) {                          \
        static constexpr ::engine::EnumName names[]{ENGINE_FOR_EACH(ENGINE_ENUM_NAME, Type, __VA_ARGS__)}; \
        return names;                                                                                      \
    }

/// Defines and names an enumeration whose values count from 0, at namespace scope.
#define ENGINE_ENUM_CLASS(Type, ...) \
    enum class Type { __VA_ARGS__ }; \
    ENGINE_ENUM(Type, __VA_ARGS__)

#define ENGINE_VISIT_MEMBER(self, member) visit(#member, self.member);
#define ENGINE_ENUM_NAME(Type, value) {#value, static_cast<int>(Type::value)},

struct EnumName {
    std::string_view name;
    int value;
};

/// Empty for a value without a name.
template <class Enum>
std::string_view nameOf(Enum value) {
    for (const EnumName& entry : enumNames(value))
        if (entry.value == static_cast<int>(value)) return entry.name;
    return {};
}

template <class Enum>
std::optional<Enum> enumNamed(std::string_view name) {
    for (const EnumName& entry : enumNames(Enum{}))
        if (entry.name == name) return static_cast<Enum>(entry.value);
    return std::nullopt;
}

/// Fails with `<what> "<name>"`, followed by the known name that was probably meant.
[[noreturn]] void failUnknown(const Json& at, std::string_view what, std::string_view name,
                              std::span<const std::string_view> known);

}  // namespace engine

#include "Engine/Core/StandardCodecs.h"
