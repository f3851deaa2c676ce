#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/References.h"
#include "Engine/Scene/Template.h"

namespace engine {

/// A piece of behaviour on an object, which lives exactly as long as that object. An exception ends the hook it came
/// from, is logged, and the frame goes on.
class Component : public Owner {
public:
    Object& object() const { return *owningObject; }
    const TypeInfo& type() const { return *typeInfo; }
    /// Where the scene file gives this component. Known only to the content build.
    Origin origin() const { return writtenAt; }
    std::string label() const override;

    /// The first component of that class on the same object; unset when there is none.
    template <class T>
    Ref<T> get() const {
        return object().get<T>();
    }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool isOn);
    /// Between `onEnable` and `onDisable`: enabled, on an object that is active in the hierarchy.
    bool isRunning() const { return running; }

    static TypeRegistry& types();
    /// Use `ENGINE_COMPONENT`.
    static const TypeInfo& registerType(TypeInfo type);

private:
    /// Once, after the fields are read and before anything in the scene wakes; in the content build too, so it must
    /// not touch the running game. Reject a wrong combination of fields with `values.fail(...)`.
    virtual void onRead(const Json& /*values*/) {}
    /// Once, when the object is first active, even if this component is not enabled.
    virtual void onWake() {}
    virtual void onEnable() {}
    /// Once, after the first enable and before the first update or fixed step.
    virtual void onStart() {}
    // A component that doesn't override one of these three is struck from that list at its first call.
    virtual void onFixedUpdate();
    virtual void onUpdate();
    virtual void onLateUpdate();
    /// When the application goes to the background or is about to close, and when it comes back.
    virtual void onPause(bool /*isPaused*/) {}
    /// Also just before destruction, while everything that goes with it is still alive.
    virtual void onDisable() {}
    /// Only after a wake. References to this object, and to all that went with it, are already false.
    virtual void onDestroy() {}

    friend class World;
    friend class Builder;

    enum Tick { fixedTick, updateTick, lateTick, tickCount };
    struct Listing {
        bool isWanted = true;
        bool isListed = false;
    };

    Object* owningObject = nullptr;
    const TypeInfo* typeInfo = nullptr;
    Origin writtenAt;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    std::array<Listing, tickCount> listings;
};

/// Lets scenes name a component class. Goes in its source file, inside its namespace.
#define ENGINE_COMPONENT(Class)                                \
    [[maybe_unused]] static const auto& componentType##Class = \
        ::engine::Component::registerType(::engine::Fields<Class>::describe(#Class))

}  // namespace engine
