#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Script/Var.h"

namespace engine {

class Script;

/// A field of an action that names an event of its script; it may be unset. An event that no `on:` handles but that
/// has the name of a state leads to that state.
struct ScriptEvent {
    std::string name;

    bool isSet() const { return !name.empty(); }
};

ENGINE_DECLARE_CODEC(ScriptEvent);

/// One step of a scene script's state. It lives as long as its script, and so do its tasks: leaving the state stops
/// only its updates. Fields that hold an object or asset are plain `Ref`s, clips and templates.
class Action : public Owner {
public:
    Script& script() const { return *owningScript; }
    /// The object that carries the script.
    Object& owner() const;
    const TypeInfo& type() const { return *typeInfo; }
    /// Where the scene file gives this action. Known only to the content build.
    Origin origin() const { return writtenAt; }
    std::string_view displayName() const { return type().name; }
    std::string label() const override;

    static TypeRegistry& types();

protected:
    /// This action's work is done. Ignored unless its state is the active one.
    void finish();
    /// Hands the event, if set, to the script, whatever state that is in by now. Within `enter` and `update` the
    /// transition waits until they have returned; from a task or listener it waits for the script's next update.
    void send(const ScriptEvent& event);

private:
    /// Fills in the editor's defaults, before the fields that the scene gives are read. `owner()` is known.
    virtual void reset() {}
    /// What is wrong with the fields; empty when nothing is. It stops the content build.
    virtual std::string errorCheck() const { return {}; }
    /// Each time the action's turn comes.
    virtual void enter() = 0;
    /// Once in each later frame, until the action finishes or its state is left.
    virtual void update() {}

    friend class Script;
    enum class Progress { idle, running, finished };

    Script* owningScript = nullptr;
    const TypeInfo* typeInfo = nullptr;
    Origin writtenAt;
    Progress progress = Progress::idle;
    std::int64_t enteredInFrame = 0;
};

/// Lets scripts name an action class. Goes in its source file, inside its namespace.
#define ENGINE_ACTION(Class)                                \
    [[maybe_unused]] static const auto& actionType##Class = \
        ::engine::Action::types().add(::engine::Fields<Class>::describe(#Class))

}  // namespace engine
