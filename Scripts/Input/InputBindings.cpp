/*
 * Decides which raw inputs reach the interface and how stick and cursor values are shaped. The
 * processors keep no state beyond their parameters and are built by name from a parameter set,
 * while click and submit pass through composites with static block flags. Both flags start set, so
 * neither action gets through until InputController::changeBlockClickOrSubmit clears one of them.
 */
#include "Scripts/Input/InputBindings.h"

#include "Engine/Core/ProcessWide.h"
#include "Engine/Input/Input.h"

namespace Kelvara::tolvane {
namespace {

using engine::Device;
using engine::ProcessorParameters;
using engine::Vec2;

const engine::ProcessWide processWide(ClickBindingWithBlock::isBlock, SubmitBindingWithBlock::isBlock);

// Rounds before casting, so 1.9999 selects the enumerator of value 2 rather than 1. A missing
// parameter gives value 0.
template <class Enum>
Enum enumParameter(const ProcessorParameters& parameters, std::string_view name) {
    return static_cast<Enum>(engine::roundToInt(parameters.get(name, 0)));
}

float raisedOrLowered(float value, float min, float max) { return value < min ? min : std::min(value, max); }

}  // namespace

Vec2 EaseingProsessor::operator()(Vec2 value, Device /*device*/) const {
    // A diagonal of (1, 1) has length 1.41; the cap makes it ease as 1, the same as a full tilt
    // along one axis.
    const float length = std::min(glm::length(value), 1.0F);
    return engine::directionOf(value) * Easing::Ease(easeType, ioType, length, 1, 0, 1, 0);
}

Vec2 VirtualMouseScaler::operator()(Vec2 value, Device device) const {
    return device == Device::VirtualMouse ? value * scale : value;
}

Vec2 VirtualMouseScreenClampProcessor::operator()(Vec2 value, Device /*device*/) const {
    return {raisedOrLowered(value.x, minX, maxX), raisedOrLowered(value.y, minY, maxY)};
}

void registerInputProcessors() {
    auto& registry = engine::service<engine::InputRegistry>();
    registry.addProcessor("EaseingProsessor", [](const ProcessorParameters& given) {
        return EaseingProsessor{enumParameter<EaseingType>(given, "easeType"),
                                enumParameter<EaseingInOutType>(given, "ioType")};
    });
    registry.addProcessor("VirtualMouseScaler",
                          [](const ProcessorParameters& given) { return VirtualMouseScaler{given.get("scale", 1)}; });
    registry.addProcessor("VirtualMouseScreenClampProcessor", [](const ProcessorParameters& given) {
        // Limits left out come from the struct's own defaults: with only maxX given as 1280, x is
        // held to 0..1280 and y to 0..1080.
        const VirtualMouseScreenClampProcessor usual;
        return VirtualMouseScreenClampProcessor{given.get("minX", usual.minX), given.get("maxX", usual.maxX),
                                                given.get("minY", usual.minY), given.get("maxY", usual.maxY)};
    });
}

void bindInterfaceActions() {
    auto& registry = engine::service<engine::InputRegistry>();
    registry.addComposite("ClickBindingWithBlock", ClickBindingWithBlock{});
    registry.addComposite("SubmitBindingWithBlock", SubmitBindingWithBlock{});

    using enum engine::PointerControl;
    engine::InterfaceActions& actions = engine::input().actions;
    actions.click.bind({MousePress, TouchPress, VirtualMouseButton}, "ClickBindingWithBlock");
    actions.submit.bind({engine::GamepadButton::East, engine::Key::Enter, engine::Key::Space},
                        "SubmitBindingWithBlock");
    actions.navigate = {};
}

}  // namespace Kelvara::tolvane
