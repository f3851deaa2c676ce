/*
 * Holds the default hooks of components, their enable switch and the registry through which scenes
 * find their classes by name.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/World.h"

namespace engine {

std::string Component::label() const { return fmt::format("{} ({})", object().label(), type().name); }

void Component::setEnabled(bool isOn) {
    if (std::exchange(enabled, isOn) != isOn && awake) world().refresh(*this);
}

// An override that calls this base version gives up its further calls too.
void Component::onFixedUpdate() { listings[fixedTick].isWanted = false; }
void Component::onUpdate() { listings[updateTick].isWanted = false; }
void Component::onLateUpdate() { listings[lateTick].isWanted = false; }

TypeRegistry& Component::types() {
    // Made at first use, because components register from static initialisers, whose order across
    // source files isn't fixed.
    static TypeRegistry registry;
    return registry;
}

const TypeInfo& Component::registerType(TypeInfo type) {
    Fields<Component> fields(type);
    ENGINE_FIELDS(fields, enabled);
    ENGINE_OPERATIONS(fields, setEnabled);
    return types().add(std::move(type));
}

}  // namespace engine
