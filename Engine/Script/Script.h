#pragma once

#include "Engine/Script/Action.h"

namespace engine {

/// A scene script: a state machine that tells a piece of the story.
///
///     Script:
///       variables: {answer: 0}
///       on: {event: state}                  # from any state
///       states:
///         first:                            # the first state is where it starts
///           do: [Action, {Action: fields}]  # each begins when the one before has finished
///           meanwhile: [...]                # all begin on entry; the state doesn't wait for them
///           on: {event: state}
///           then: state                     # when all of `do` have finished
///
/// It begins in its first update, and again from the first state whenever it is enabled anew. Everything it does
/// happens in its own update, where it runs on until an action waits.
class Script final : public Component {
public:
    static void describe(Fields<Script>& fields);

    /// Takes effect as soon as the running action has returned, or else in the script's next update. An event that
    /// leads nowhere from the state that is active by then is dropped, and so is one sent to a disabled script.
    void send(std::string event);

    /// Changes with every switch of state, being stopped included, so that work begun in one entry of a state can
    /// tell whether that entry is still the active one.
    std::uint64_t entry() const { return entries; }

    /// Empty before the script has begun.
    std::string_view stateName() const { return active ? std::string_view(active->name) : ""; }
    Variables& variables() { return ownVariables; }
    /// Every action of every state.
    std::vector<const Action*> actions() const;
    /// Whether the event leads anywhere from any state.
    bool knowsEvent(std::string_view event) const;

private:
    using Actions = std::vector<std::unique_ptr<Action>>;
    using Transitions = OrderedMap<std::string, std::string>;
    struct State {
        std::string name;
        Actions inTurn, meanwhile;
        Transitions transitions;
        std::string next;
    };

    void onRead(const Json& values) override;
    void readState(State& state, const Json& values);
    Actions readActions(const Json& list);
    std::unique_ptr<Action> readAction(const Json& entry);
    Transitions readTransitions(const Json& map) const;
    std::string readStateName(const Json& name) const;
    const State* findState(std::string_view name) const;

    void onDisable() override;
    void onUpdate() override;
    /// Runs the active state as far as it goes in this frame; the result is the state to go to, if any.
    const State* runState();
    /// Enters or updates the action; the result is the state that an event now leads to, if any.
    const State* runAction(Action& action);
    const State* takeEvents();
    void switchTo(const State* state);

    Variables ownVariables;
    std::vector<State> states;
    Transitions globalTransitions;
    const State* active = nullptr;
    std::vector<std::string> events;
    std::uint64_t entries = 0;
};

}  // namespace engine
