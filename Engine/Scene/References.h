#pragma once

#include <functional>

#include "Engine/Core/Codec.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"

// How scene files refer to objects, components and operations.
//
// A path starts from the object that holds the field. Its first name is that of the nearest object so named: first
// at or below the holder, then below each of its parents in turn. Further names are children, ".." is the parent, "."
// the holder itself, and a leading "/" starts at the top of the scene. "Door#1" is the second fitting component there.
//
// A call is "path:operation" or "path:Type.operation", or with arguments {"path:operation": value or [values]}. Every
// object has `setActive` and `destroy`, every component `setEnabled`.
namespace engine {

/// An operation on some target, with its arguments. It does nothing once the target is gone.
struct Call {
    Ref<Owner> target;
    std::function<void()> function;

    void operator()() const {
        if (target) function();
    }
};

ENGINE_DECLARE_CODEC(Call);
ENGINE_DECLARE_CODEC(Ref<Object>);

namespace detail {
Component& componentAt(const Json& path, const Reading& reading, bool (*fits)(Component&));
void bindCalls(const Json& calls, EventBase& event, const Reading& reading);
}  // namespace detail

template <class T>
struct Codec<Ref<T>> {
    static void read(const Json& json, Ref<T>& value, const Reading& reading) {
        auto& found = detail::componentAt(json, reading, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
        value = dynamic_cast<T*>(&found);
    }
};

/// One call, or a list of them.
template <class... Args>
struct Codec<Event<Args...>> {
    static void read(const Json& json, Event<Args...>& event, const Reading& reading) {
        detail::bindCalls(json, event, reading);
    }
};

}  // namespace engine
