#pragma once

#include "Engine/Script/Variables.h"

namespace engine {

/// A field of an action that is unset, holds a constant, or is bound to a variable: `count: 3` or `count: $coins`. The
/// name is looked for in the action's script, then among the globals. Copies of a bound field share the variable.
template <VariableValue T>
class Var {
public:
    Var() = default;
    Var(T constant) : constant(std::move(constant)) {}
    Var(const char* text)
        requires std::same_as<T, std::string>
        : constant(text) {}

    bool isSet() const { return constant || variable; }
    /// The current value; `fallback` when unset.
    T valueOr(T fallback) const {
        return variable ? std::get<T>(variable->value) : constant.value_or(std::move(fallback));
    }
    T value() const { return valueOr({}); }
    /// Writes the bound variable. Without one, nothing happens.
    void set(T newValue) const {
        if (variable) variable->value = std::move(newValue);
    }
    /// The bound variable's name; empty without one.
    std::string name() const { return variable ? variable->name : std::string(); }

private:
    friend struct Codec<Var>;
    std::optional<T> constant;
    std::shared_ptr<Variable> variable;
};

using IntVar = Var<int>;
using FloatVar = Var<float>;
using BoolVar = Var<bool>;
using StringVar = Var<std::string>;

namespace detail {
/// The variable that the value names with "$"; null when it is a constant.
std::shared_ptr<Variable> boundVariable(const Json& json, const Reading& reading);
}  // namespace detail

template <VariableValue T>
struct Codec<Var<T>> {
    static void read(const Json& json, Var<T>& field, const Reading& reading) {
        field.variable = detail::boundVariable(json, reading);
        if (!field.variable)
            field.constant = fromJson<T>(json, reading);
        else if (!std::holds_alternative<T>(field.variable->value))
            json.fail(json.asString() + " is not of the kind that this field needs; check its start value");
    }
};

}  // namespace engine
