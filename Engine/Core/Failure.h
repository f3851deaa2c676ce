#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

class Owner;

/// Thrown by a wait whose owner has died or whose token was cancelled. It is no error, and no `std::exception`.
struct Cancelled {};

/// Logs an exception that nobody handled, unless it is `Cancelled`.
void reportFailure(const std::exception_ptr& failure, std::string_view where);
void reportFailure(const std::exception_ptr& failure, const Owner* where);

/// Runs a callback. An exception ends it, is logged with the owner's label, and goes no further.
void guarded(const Owner* owner, auto&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        reportFailure(std::current_exception(), owner);
    }
}

/// Runs a callback when its scope ends, however it ends. A task's guards also run when its owner has just died, so
/// test references inside them.
template <class Callback>
class [[nodiscard]] Defer {
public:
    Defer(Callback callback) : callback(std::move(callback)) {}
    Defer(const Defer&) = delete;
    Defer& operator=(const Defer&) = delete;
    ~Defer() { guarded(nullptr, callback); }

private:
    Callback callback;
};

}  // namespace engine
