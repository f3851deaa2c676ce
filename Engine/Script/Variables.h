#pragma once

#include <memory>
#include <variant>

#include "Engine/Core/Codec.h"
#include "Engine/Core/Service.h"

namespace engine {

template <class T>
concept VariableValue =
    std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> || std::same_as<T, std::string>;

/// A named value of a script or of the whole application. Its kind is that of its start value and never changes.
struct Variable {
    std::string name;
    std::variant<int, float, bool, std::string> value;
};

/// A set of variables, declared in content as a map of names to start values.
class Variables {
public:
    void declare(const Json& startValues);

    /// Null when there is none.
    std::shared_ptr<Variable> find(std::string_view name) const;
    std::vector<std::string_view> names() const;

    /// The default value when there is no variable of that name and kind.
    template <VariableValue T>
    T get(std::string_view name) const {
        const T* value = valueOf<T>(name);
        return value ? *value : T{};
    }
    /// Does nothing when there is no variable of that name and kind.
    template <VariableValue T>
    void set(std::string_view name, T newValue) {
        if (T* value = valueOf<T>(name)) *value = std::move(newValue);
    }
    /// Calls `visit(name, T&)` for each variable of that kind, in the order declared.
    template <VariableValue T>
    void forEach(auto&& visit) {
        for (const auto& variable : all)
            if (T* value = std::get_if<T>(&variable->value)) visit(std::as_const(variable->name), *value);
    }

private:
    template <class T>
    T* valueOf(std::string_view name) const {
        const auto variable = find(name);
        return variable ? std::get_if<T>(&variable->value) : nullptr;
    }

    std::vector<std::shared_ptr<Variable>> all;
};

/// The variables that every script sees, declared by the project. They keep their values across scene loads.
Variables& globals();

}  // namespace engine
