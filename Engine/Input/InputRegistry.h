#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Service.h"
#include "Engine/Input/Control.h"

namespace engine {

/// Makes a binding's value from the value of its button.
using BindingComposite = std::function<float(float button)>;

/// Reshapes a value on its way from a device to an action.
using InputProcessor = std::function<Vec2(Vec2 value, Device device)>;

/// The numbers in brackets after a processor's name.
struct ProcessorParameters {
    std::map<std::string, float, std::less<>> values;

    [[nodiscard]] float get(std::string_view name, float fallback) const;
};

/// The composites and processors that bindings can name. The first to take a name keeps it.
class InputRegistry final : public Service {
public:
    using ProcessorFactory = std::function<InputProcessor(const ProcessorParameters&)>;

    void addComposite(std::string name, BindingComposite composite);
    void addProcessor(std::string name, ProcessorFactory factory);

    /// Throws on an unknown name.
    [[nodiscard]] BindingComposite composite(std::string_view name) const;

    /// The processors of a list such as "Scale(x=2,y=1);Invert". Throws on an unknown name or a malformed list.
    [[nodiscard]] std::vector<InputProcessor> processors(std::string_view list) const;

private:
    std::map<std::string, BindingComposite, std::less<>> composites;
    std::map<std::string, ProcessorFactory, std::less<>> factories;
};

}  // namespace engine
