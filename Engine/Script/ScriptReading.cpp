/*
 * Turns a script's JSON into variables, states, transitions and actions, and fails at the JSON
 * value that is wrong. `onRead` sets the order: variables, state names, transitions, then actions,
 * since each later step looks names up in what the earlier ones stored. While an action's fields
 * are read, `Reading::holder` carries the script, so the codecs for events and variables can check
 * names against it.
 */
#include "Engine/Script/Script.h"

namespace engine {

void Script::describe(Fields<Script>& fields) {
    // These depend on each other, whatever order they are written in, so `onRead` takes them all together.
    for (const std::string_view name : {"variables", "on", "states"}) fields.readLater(name);
    ENGINE_OPERATIONS(fields, send);
}

void Script::onRead(const Json& values) {
    if (!values["states"].isObject()) values.fail("a Script needs `states`: a map of names to states");
    const Json::Members& written = values["states"].asObject();
    ownVariables.declare(values["variables"]);
    // All states get their names before any content is read, so a transition or `then` can lead to
    // a state written further down. `states[i]` and `written[i]` stay a pair from here on.
    for (const auto& state : written) states.push_back({.name = state.key});
    globalTransitions = readTransitions(values["on"]);
    // All transitions first, since the actions' events are checked against them.
    for (std::size_t i = 0; i < states.size(); ++i) states[i].transitions = readTransitions(written[i].value["on"]);
    for (std::size_t i = 0; i < states.size(); ++i) readState(states[i], written[i].value);
}

void Script::readState(State& state, const Json& values) {
    static constexpr std::array<std::string_view, 4> parts{"do", "meanwhile", "on", "then"};
    // A state with nothing below its name is valid: it has no actions and no `next`.
    if (values.isNull()) return;
    // The parts are looked up by name below, so a misspelt key would go unnoticed without this
    // check.
    for (const auto& [key, value] : values.asObject())
        if (std::ranges::find(parts, key) == parts.end()) failUnknown(value, "a state has no", key, parts);
    state.inTurn = readActions(values["do"]);
    state.meanwhile = readActions(values["meanwhile"]);
    if (!values["then"].isNull()) state.next = readStateName(values["then"]);
}

Script::Actions Script::readActions(const Json& list) {
    Actions actions;
    if (list.isNull()) return actions;
    for (const Json& entry : list.asArray()) {
        // Nested lists are flattened in place: `[a, [b, c], d]` gives a, b, c, d.
        if (entry.isArray())
            std::ranges::move(readActions(entry), std::back_inserter(actions));
        else
            actions.push_back(readAction(entry));
    }
    return actions;
}

std::unique_ptr<Action> Script::readAction(const Json& entry) {
    if (!entry.isString() && entry.asObject().size() != 1)
        entry.fail("expected one action; indent its fields below its name");
    const std::string& name = entry.isString() ? entry.asString() : entry.asObject().front().key;
    const TypeInfo* type = Action::types().find(name);
    if (!type) failUnknown(entry, "there is no action", name, Action::types().names());

    // The cast down relies on the type having been found in `Action::types()`.
    std::unique_ptr<Action> action(static_cast<Action*>(type->create().release()));
    action->setLife(life());
    action->owningScript = this;
    action->typeInfo = type;
    action->writtenAt = entry.origin;
    // `reset` comes before `read`, so what the content sets is applied on top of it.
    action->reset();
    type->read(*action, entry[name], {.isAuthored = true, .holder = this});
    if (const std::string error = action->errorCheck(); !error.empty()) entry.fail(fmt::format("{}: {}", name, error));
    return action;
}

// Needs the state names to be stored already. A null map gives no transitions.
Script::Transitions Script::readTransitions(const Json& map) const {
    Transitions transitions;
    if (!map.isNull())
        for (const auto& [event, state] : map.asObject()) transitions[event] = readStateName(state);
    return transitions;
}

std::string Script::readStateName(const Json& name) const {
    if (findState(name.asString())) return name.asString();
    std::vector<std::string_view> known;
    for (const State& state : states) known.push_back(state.name);
    // This has to throw, as no name is returned after it.
    failUnknown(name, "there is no state", name.asString(), known);
}

void Codec<ScriptEvent>::read(const Json& json, ScriptEvent& event, const Reading& reading) {
    event.name = json.asString();
    const auto* script = dynamic_cast<const Script*>(reading.holder);
    // Checked while actions are read, when the transitions are in place. An unset event, or a
    // holder that isn't a script, passes unchecked.
    if (script && event.isSet() && !script->knowsEvent(event.name))
        json.fail(fmt::format("the event \"{}\" leads nowhere; name a state, or list it under an `on:`", event.name));
}

std::shared_ptr<Variable> detail::boundVariable(const Json& json, const Reading& reading) {
    // Any text that starts with "$" is taken as a variable's name, so a text constant can't start
    // with it.
    if (!json.isString() || !json.asString().starts_with('$')) return nullptr;
    const std::string_view name = std::string_view(json.asString()).substr(1);
    auto* script = dynamic_cast<Script*>(reading.holder);
    // The script's own variable hides a global of the same name.
    if (auto own = script ? script->variables().find(name) : nullptr) return own;
    if (auto global = globals().find(name)) return global;
    std::vector<std::string_view> known = globals().names();
    if (script) std::ranges::copy(script->variables().names(), std::back_inserter(known));
    failUnknown(json, "there is no variable", name, known);
}

}  // namespace engine
