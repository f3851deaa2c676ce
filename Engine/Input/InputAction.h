#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Input/InputRegistry.h"

namespace engine {

class Input;

/// Something the player can do, and the controls that do it.
class InputAction {
public:
    /// Replaces the bindings with one for each control, read through the composite of that name if one is given.
    void bind(std::initializer_list<Control> controls, std::string_view compositeName = {});

    /// Replaces the processors of all bindings with a list as `InputRegistry::processors` reads it.
    void setProcessors(std::string_view list);

    /// The longest value among the bindings, or among those of one device; zero when there is none.
    [[nodiscard]] Vec2 read(const Input& input, std::optional<Device> device = std::nullopt) const;

private:
    std::vector<Control> bindings;
    BindingComposite composite;
    std::vector<InputProcessor> processors;
};

}  // namespace engine
