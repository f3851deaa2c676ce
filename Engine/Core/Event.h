#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "Engine/Core/Ref.h"

namespace engine {
namespace detail {

/// Tells one member function from another.
using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

template <class Handler>
MethodKey keyOf(const Handler& handler) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, sizeof handler);
    return key;
}

struct Listener {
    std::function<void(const void* arguments)> call;
    const Owner* owner = nullptr;
    Life life;
    MethodKey method{};
    bool isAuthored = false;
    bool isRemoved = false;
};

}  // namespace detail

/// Keeps a listener on its event for as long as it exists itself. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Listener> listener) : listener(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription other) noexcept {
        listener.swap(other.listener);
        return *this;
    }
    ~Subscription() {
        if (listener) listener->isRemoved = true;
    }

private:
    std::shared_ptr<detail::Listener> listener;
};

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    /// Removes every listener of that owner.
    void remove(const Owner* owner);
    /// Removes that owner's listeners that call this member function.
    template <class Method>
    void remove(const Owner* owner, Method method) {
        removeMethod(owner, detail::keyOf(method));
    }
    /// Removes every listener that code has added. Those bound in the scene stay.
    void clear();

    /// Adds a listener that the scene binds.
    void bind(const Owner& owner, std::function<void()> call);

    /// Whether a raise now would reach a listener.
    [[nodiscard]] bool isHeard() const;

protected:
    std::shared_ptr<detail::Listener> add(detail::Listener listener);
    void raiseWith(const void* arguments) const;

private:
    using Listeners = std::vector<std::shared_ptr<detail::Listener>>;
    void removeMethod(const Owner* owner, const detail::MethodKey& method);
    void removeIf(const std::function<bool(const detail::Listener&)>& predicate);

    std::shared_ptr<const Listeners> listeners;  ///< Replaced, never changed, so a raise needs no copy.
};

/// A signal. Each listener belongs to an owner and goes when it dies. Listeners run in the order they were added; one
/// added during a raise waits for the next, and one removed during it is skipped. An exception ends only its listener.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a member function of the owner or any callable. It takes the event's arguments or none.
    template <class Listening, class Handler>
    void listen(Listening* owner, Handler handler) {
        add(makeListener(owner, std::move(handler)));
    }
    /// Listens only while the result is kept: what a task uses around a wait.
    template <class Listening, class Handler>
    Subscription subscribe(Listening* owner, Handler handler) {
        return Subscription(add(makeListener(owner, std::move(handler))));
    }

    void raise(const Args&... args) const {
        const Arguments arguments(args...);
        raiseWith(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Listening, class Handler>
    static detail::Listener makeListener(Listening* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return {erase(std::bind_front(handler, owner)), owner, owner->life(), detail::keyOf(handler)};
        else
            return {erase(std::move(handler)), owner, owner->life()};
    }

    template <class Callable>
    static auto erase(Callable callable) {
        return [callable = std::move(callable)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Callable&, const Args&...>)
                static_cast<void>(std::apply(callable, *static_cast<const Arguments*>(arguments)));
            else
                static_cast<void>(callable());
        };
    }
};

}  // namespace engine
