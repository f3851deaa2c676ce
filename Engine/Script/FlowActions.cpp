// The general actions that steer a script. Only scene files name them, so they have no header.

#include "Engine/Core/Random.h"
#include "Engine/Script/Script.h"

namespace engine {
namespace {

/// `Compare: {value: $answer, with: 1, equal: agreed, otherwise: refused}`. With no event for the outcome it goes on.
template <class T>
class Comparison final : public Action {
public:
    static void describe(Fields<Comparison>& fields) {
        ENGINE_FIELDS(fields, value, with, equal, less, greater, otherwise, everyFrame);
    }

private:
    std::string errorCheck() const override { return value.isSet() ? "" : "there is no `value` to compare"; }
    void enter() override { update(); }
    void update() override {
        const auto order = value.value() <=> with.value();
        const ScriptEvent& outcome = order < 0 ? less : order > 0 ? greater : equal;
        send(outcome.isSet() ? outcome : otherwise);
        if (!everyFrame) finish();
    }

    Var<T> value, with;
    ScriptEvent equal, less, greater, otherwise;
    bool everyFrame = false;
};

/// `Switch: {value: $Chapter, cases: {0: first, 1: second}, otherwise: later}`.
class Switch final : public Action {
public:
    static void describe(Fields<Switch>& fields) { ENGINE_FIELDS(fields, value, cases, otherwise); }

private:
    void enter() override {
        send(cases.valueOr(value.value(), otherwise));
        finish();
    }

    IntVar value;
    OrderedMap<int, ScriptEvent> cases;
    ScriptEvent otherwise;
};

/// An action that writes a variable and finishes.
template <class T>
class Assignment : public Action {
protected:
    Var<T> variable;

private:
    virtual T newValue() const = 0;
    std::string errorCheck() const override { return variable.name().empty() ? "`variable` must be a $name" : ""; }
    void enter() override {
        variable.set(newValue());
        finish();
    }
};

/// `Set: {variable: $seen, to: 1}`.
template <class T>
class Setting final : public Assignment<T> {
public:
    static void describe(Fields<Setting>& fields) { ENGINE_FIELDS(fields, variable, to); }

private:
    T newValue() const override { return to.value(); }
    Var<T> to;
};

/// `Add: {variable: $visits, amount: 1}`.
class Add final : public Assignment<int> {
public:
    static void describe(Fields<Add>& fields) { ENGINE_FIELDS(fields, variable, amount); }

private:
    int newValue() const override { return saturatingAdd(variable.value(), amount.value()); }
    IntVar amount = 1;
};

/// `Roll: {variable: $die, lowest: 1, highest: 6}`, both included.
class Roll final : public Assignment<int> {
public:
    static void describe(Fields<Roll>& fields) { ENGINE_FIELDS(fields, variable, lowest, highest); }

private:
    int newValue() const override { return Random::range(lowest.value(), saturatingAdd(highest.value(), 1)); }
    IntVar lowest, highest;
};

/// `Wait: 1.5`, in seconds. It takes at least one frame.
class Wait final : public Action {
public:
    static void describe(Fields<Wait>& fields) {
        ENGINE_FIELDS(fields, seconds);
        fields.shorthand("seconds");
    }

private:
    void enter() override { end = Time::now() + seconds.value(); }
    void update() override {
        if (Time::now() >= end) finish();
    }

    FloatVar seconds;
    double end = 0;
};

/// `Send: event` to this script, or `Send: {event: opened, to: Door}` to another.
class Send final : public Action {
public:
    static void describe(Fields<Send>& fields) {
        ENGINE_FIELDS(fields, event, to);
        fields.shorthand("event");
    }

private:
    void reset() override { to = &script(); }
    std::string errorCheck() const override {
        return to != &script() || script().knowsEvent(event) ? "" : fmt::format("\"{}\" leads nowhere", event);
    }
    void enter() override {
        if (to) to->send(event);
        finish();
    }

    std::string event;
    Ref<Script> to;
};

using Compare = Comparison<int>;
using CompareText = Comparison<std::string>;
using Set = Setting<int>;
using SetText = Setting<std::string>;

ENGINE_ACTION(Compare);
ENGINE_ACTION(CompareText);
ENGINE_ACTION(Switch);
ENGINE_ACTION(Set);
ENGINE_ACTION(SetText);
ENGINE_ACTION(Add);
ENGINE_ACTION(Roll);
ENGINE_ACTION(Wait);
ENGINE_ACTION(Send);

}  // namespace
}  // namespace engine
