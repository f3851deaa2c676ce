/*
 * Looks up composite and processor functions by name once, when an action is set up, so that a
 * read only polls the controls and passes each value through the composite, then the processors in
 * list order.
 */
#include "Engine/Input/InputAction.h"

#include "Engine/Input/Input.h"

namespace engine {

void InputAction::bind(std::initializer_list<Control> controls, std::string_view compositeName) {
    composite = compositeName.empty() ? nullptr : service<InputRegistry>().composite(compositeName);
    bindings = controls;
}

void InputAction::setProcessors(std::string_view list) { processors = service<InputRegistry>().processors(list); }

Vec2 InputAction::read(const Input& input, std::optional<Device> device) const {
    Vec2 longest;
    for (const Control& control : bindings) {
        const Device source = deviceOf(control);
        if (device && source != *device) continue;
        Vec2 value = input.read(control);
        if (composite) value = {composite(value.x), 0};
        for (const InputProcessor& process : processors) value = process(value, source);
        // The comparison is strict, so of two equally long values the earlier binding's wins.
        if (glm::length(value) > glm::length(longest)) longest = value;
    }
    return longest;
}

}  // namespace engine
