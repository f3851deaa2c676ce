/*
 * Connects an action to the script that owns it, which supplies its object and receives its
 * events.
 */
#include "Engine/Script/Action.h"

#include "Engine/Script/Script.h"

namespace engine {

Object& Action::owner() const { return script().object(); }

std::string Action::label() const { return fmt::format("{} ({})", owner().label(), displayName()); }

TypeRegistry& Action::types() {
    // Built on first use, so actions can register during static initialisation in whatever order
    // source files run.
    static TypeRegistry registry;
    return registry;
}

void Action::finish() {
    if (progress == Progress::running) progress = Progress::finished;
}

void Action::send(const ScriptEvent& event) {
    if (event.isSet()) script().send(event.name);
}

}  // namespace engine
