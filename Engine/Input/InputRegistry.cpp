/*
 * Keeps composites and processor factories by name and reads the text that names them. A processor
 * list is cut at semicolons, each entry at its brackets, and what stands between them at commas
 * and equals signs. The resulting numbers go to the factory found under the entry's name, which
 * makes the processor.
 */
#include "Engine/Input/InputRegistry.h"

#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

/// Removes and returns what comes before the first `separator`, or everything when there is none.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // The separator is dropped as well. The minimum matters for a last piece that has none: "x=2"
    // cut at a comma takes 3 characters, and removing 4 would run past the end.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

ProcessorParameters parseParameters(std::string_view list) {
    ProcessorParameters parameters;
    while (!list.empty()) {
        std::string_view number = takeUntil(list, ',');
        const std::string name(takeUntil(number, '='));
        // An absent or empty number fails because no digits are found, and "2x" fails because
        // reading stops before the end. A name given twice keeps its last number.
        const auto [end, error] = std::from_chars(number.begin(), number.end(), parameters.values[name]);
        if (error != std::errc{} || end != number.end()) {
            throw std::invalid_argument("The processor parameter \"" + name + "\" needs a number");
        }
    }
    return parameters;
}

template <class Map>
const auto& named(const Map& map, std::string_view name, const std::string& kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::invalid_argument("No " + kind + " is named \"" + std::string(name) + "\"");
    return found->second;
}

}  // namespace

float ProcessorParameters::get(std::string_view name, float fallback) const {
    const auto found = values.find(name);
    return found != values.end() ? found->second : fallback;
}

void InputRegistry::addComposite(std::string name, BindingComposite composite) {
    composites.try_emplace(std::move(name), std::move(composite));
}

void InputRegistry::addProcessor(std::string name, ProcessorFactory factory) {
    factories.try_emplace(std::move(name), std::move(factory));
}

BindingComposite InputRegistry::composite(std::string_view name) const {
    return named(composites, name, "binding composite");
}

std::vector<InputProcessor> InputRegistry::processors(std::string_view list) const {
    std::vector<InputProcessor> made;
    while (!list.empty()) {
        std::string_view entry = takeUntil(list, ';');
        const ProcessorFactory& factory = named(factories, takeUntil(entry, '('), "input processor");
        // An entry without brackets, such as "Invert", leaves nothing after its name, so its
        // factory gets an empty set of parameters.
        made.push_back(factory(parseParameters(takeUntil(entry, ')'))));
    }
    return made;
}

}  // namespace engine
