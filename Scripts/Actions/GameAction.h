#pragma once

#include "Engine/Script/Action.h"

namespace Kelvara::tolvane {

// What the game's scripting actions share. Only scene files name the actions, and most are a dozen lines long, so each
// family shares one source file and has no header.

/// What an action does when the service that it needs is absent.
enum class WhenAbsent {
    stall,   ///< Nothing: its state waits until an event leads out of it.
    finish,  ///< It finishes without its work and without its event.
};

/// An action that does its work on entry and finishes, given the `instance` of `Needed`.
template <class Needed, WhenAbsent whenAbsent>
class ImmediateAction : public engine::Action {
    virtual void run() = 0;

    void enter() final {
        if (Needed::instance) run();
        if (Needed::instance || whenAbsent == WhenAbsent::finish) finish();
    }
};

/// An action whose work is a task, given the `instance` of `Needed`. When the task ends the action sends its
/// `finishEvent` and finishes; if it fails or is cancelled, it does neither.
template <class Needed, WhenAbsent whenAbsent = WhenAbsent::stall>
class TaskAction : public engine::Action {
protected:
    engine::ScriptEvent finishEvent;

private:
    virtual engine::Task<> run() = 0;

    void enter() override {
        if (Needed::instance)
            runToEnd().forget();
        else if (whenAbsent == WhenAbsent::finish)
            finish();
    }
    engine::Task<> runToEnd() {
        co_await run();
        send(finishEvent);
        finish();
    }
};

/// An action that checks on entry and finishes, or with `everyFrame` goes on checking.
class CheckAction : public engine::Action {
protected:
    engine::BoolVar everyFrame = false;

private:
    virtual void check() = 0;

    void enter() final {
        check();
        if (!everyFrame.value()) finish();
    }
    void update() final { check(); }
};

/// The place that an action reads and writes under unless it names another: the name of its scene.
std::string defaultPlaceID(const engine::Action& action);

}  // namespace Kelvara::tolvane
