#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "Engine/Core/Owner.h"

namespace engine {

/// Thrown by following a reference that is unset or whose target has been destroyed.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void throwDeadReference(const std::type_info& pointerType);
}

/// Refers to an object or component without owning it: false once the target is destroyed, and throwing when
/// followed then. `T` may be incomplete where the reference is only declared, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <class Target>
        requires std::convertible_to<Target*, T*>
    Ref(Target* target) : target(target), targetLife(target ? target->life() : Life()) {}
    template <class Target>
        requires(!std::same_as<Target, T> && std::convertible_to<Target*, T*>)
    Ref(const Ref<Target>& other) : Ref(other.get(), other.life()) {}
    /// For a target that is not an owner itself, such as an interface of a component.
    Ref(T* target, Life life) : target(target), targetLife(std::move(life)) {}

    explicit operator bool() const { return get() != nullptr; }
    /// Null when unset or destroyed. Don't keep the pointer across a wait.
    T* get() const { return targetLife.isAlive() ? target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) detail::throwDeadReference(typeid(T*));
        return target;
    }

    /// The same target as another type; unset when it is not one.
    template <class Other>
    Ref<Other> as() const {
        return {dynamic_cast<Other*>(get()), targetLife};
    }
    const Life& life() const { return targetLife; }

    /// A destroyed target equals null.
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target = nullptr;
    Life targetLife;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
