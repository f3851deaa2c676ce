#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine {

/// The steps of a frame, in order.
enum class Phase {
    loading,      ///< Scenes that were asked for come and go.
    input,        ///< Devices and actions take in what happened since the last frame.
    pointers,     ///< The interface raises its pointer and navigation events.
    fixedUpdate,  ///< With `fixedTasks`: once for every 20 ms that have passed, so not in every frame.
    fixedTasks,
    update,  ///< Components, scene scripts among them.
    tasks,
    tweens,
    lateUpdate,
    destruction,
    layout,  ///< The interface settles its rectangles.
    output,  ///< Sounds, movies, rumble, the network and the preference store move on. Drawing follows.
};

/// Something of which an application has one. It is made on first use and ends with the application.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// Called for every phase of every frame.
    virtual void onPhase(Phase) {}
    /// Called when the application goes to the background or comes back, after the components have heard of it.
    virtual void onPause(bool /*isPaused*/) {}
};

namespace detail {
template <class T>
inline Service* serviceSlot = nullptr;
void addService(std::unique_ptr<Service> service, Service*& slot);
void runPhase(Phase phase);
void pauseServices(bool isPaused);
/// Destroys the services, newest first.
void endServices();
}  // namespace detail

/// Makes the service `T` ahead of its first use: with arguments, or as a `StandIn` derived from it.
template <class T, class StandIn = T, class... Args>
StandIn& provide(Args&&... args) {
    auto made = std::make_unique<StandIn>(std::forward<Args>(args)...);
    StandIn& result = *made;
    detail::addService(std::move(made), detail::serviceSlot<T>);
    return result;
}

/// Null when the service has not been made.
template <class T>
T* findService() {
    return static_cast<T*>(detail::serviceSlot<T>);
}

/// Throws when the service needs arguments and has not been provided.
template <class T>
T& service() {
    if (T* existing = findService<T>()) return *existing;
    if constexpr (std::is_default_constructible_v<T>)
        return provide<T>();
    else
        throw std::logic_error(std::string("a service has not been provided: ") + typeid(T).name());
}

}  // namespace engine
