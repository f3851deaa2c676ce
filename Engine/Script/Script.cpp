/*
 * Runs a script's state machine inside its own update. `send` only queues events; `onUpdate` calls
 * `runState` and switches state until nothing leads further in this frame. `runState` steps the
 * actions through `runAction`, and `takeEvents` turns queued events into the next state after each
 * one. A null `active` means stopped, which any action may cause, so it is checked after every
 * action.
 */
#include "Engine/Script/Script.h"

namespace engine {

ENGINE_COMPONENT(Script);

void Script::send(std::string event) {
    if (isEnabled() && object().isActive()) events.push_back(std::move(event));
}

void Script::onDisable() {
    switchTo(nullptr);
    events.clear();
}

void Script::onUpdate() {
    constexpr int mostStatesInAFrame = 1000;
    if (states.empty()) return;
    if (!active) switchTo(&states.front());
    for (int count = 0; const State* next = runState(); ++count) {
        switchTo(next);
        // The 1001st switch in one update ends here, so a cycle of states that never waits can't
        // hang the frame.
        if (count < mostStatesInAFrame) continue;
        logError("{}: the states around \"{}\" loop without a wait", label(), next->name);
        return setEnabled(false);
    }
}

const Script::State* Script::runState() {
    const State& state = *active;
    // Events that arrived since the last update come first and may leave the state before its
    // actions run again.
    if (const State* next = takeEvents()) return next;
    // An action may switch the script off, which leaves the state.
    for (const auto& action : state.meanwhile)
        if (const State* next = runAction(*action); next || !active) return next;
    for (const auto& action : state.inTurn) {
        if (const State* next = runAction(*action); next || !active) return next;
        if (action->progress != Action::Progress::finished) return nullptr;
    }
    // With no `then` this gives null: the script stays in the state, its `meanwhile` actions go
    // on, and an event can still lead out.
    return findState(state.next);
}

const Script::State* Script::runAction(Action& action) {
    if (action.progress == Action::Progress::idle) {
        // Set before `enter`, because `finish` is ignored unless the action is running, and many
        // actions finish within `enter`.
        action.progress = Action::Progress::running;
        action.enteredInFrame = Time::frameCount();
        guarded(&action, [&] { action.enter(); });
    } else if (action.progress == Action::Progress::running && action.enteredInFrame != Time::frameCount()) {
        guarded(&action, [&] { action.update(); });
    }
    // `takeEvents` reads `active`, which is null if the action has disabled the script.
    return active ? takeEvents() : nullptr;
}

const Script::State* Script::takeEvents() {
    // The state's own transitions win over the global ones, and an event found in neither is tried
    // as a state name. With two events queued, if the first leads somewhere the second stays and
    // is judged by the new state; one that leads nowhere is dropped.
    while (!events.empty()) {
        const std::string event = std::move(events.front());
        events.erase(events.begin());
        const std::string* target = active->transitions.find(event);
        if (!target) target = globalTransitions.find(event);
        if (const State* next = findState(target ? *target : event)) return next;
    }
    return nullptr;
}

void Script::switchTo(const State* state) {
    // Resetting the left state's actions to idle makes them enter afresh next time, even when a
    // state leads to itself, and `finish` from a leftover task has no effect while they are idle.
    ++entries;
    if (const State* left = std::exchange(active, state))
        for (const Actions* list : {&left->meanwhile, &left->inTurn})
            for (const auto& action : *list) action->progress = Action::Progress::idle;
}

const Script::State* Script::findState(std::string_view name) const {
    if (name.empty()) return nullptr;
    const auto state = std::ranges::find(states, name, &State::name);
    return state != states.end() ? &*state : nullptr;
}

bool Script::knowsEvent(std::string_view event) const {
    return globalTransitions.contains(event) || findState(event) ||
           std::ranges::any_of(states, [&](const State& state) { return state.transitions.contains(event); });
}

std::vector<const Action*> Script::actions() const {
    std::vector<const Action*> all;
    for (const State& state : states)
        for (const Actions* list : {&state.meanwhile, &state.inTurn})
            for (const auto& action : *list) all.push_back(action.get());
    return all;
}

}  // namespace engine
