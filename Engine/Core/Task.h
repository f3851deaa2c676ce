#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "Engine/Core/Wait.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskResult {
    void return_value(T result) { value = std::move(result); }
    T take() { return std::move(value.value()); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void take() {}
};

template <class T>
struct Promise : TaskState, TaskResult<T> {
    Promise(const Owner& owner, const auto&...) : TaskState(&owner, owner.life()) {}
    template <class Target>
    Promise(const Ref<Target>& owner, const auto&...) : TaskState(owner.get(), owner.life()) {}

    struct Finish : std::suspend_always {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().finish();
        }
    };

    Task<T> get_return_object() {
        frame = std::coroutine_handle<Promise>::from_promise(*this);
        return Task<T>(this);
    }
    std::suspend_never initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() { fail(); }
};

template <class T>
inline constexpr bool isTaskOwner = std::is_reference_v<T> && std::is_base_of_v<Owner, std::remove_cvref_t<T>>;
template <class T>
inline constexpr bool isTaskOwner<Ref<T>> = true;

}  // namespace detail

/// Work that spans frames. It starts at once and runs to its first wait before the call returns; then await it, poll
/// it or `forget` it. A member task belongs to its component or action; any other takes a `Ref` to its owner as its
/// first parameter. When the owner dies, the pending wait throws `Cancelled`, which passes up to whoever awaits.
template <class T>
class [[nodiscard]] Task {
public:
    /// A task that is already done, for a function that only sometimes has something to wait for.
    Task() = default;
    Task(Task&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(promise, other.promise);
        return *this;
    }
    ~Task() { forget(); }

    /// Lets the task run on by itself. If it fails, the failure is logged.
    void forget() {
        if (promise) std::exchange(promise, nullptr)->release();
    }
    /// Also true once it has failed or been cancelled.
    bool isDone() const { return !promise || promise->isDone; }
    /// The outcome of a task that is done: its value, or its exception.
    T result() {
        if constexpr (std::is_void_v<T>)
            if (!promise) return;
        if (!promise || !promise->isDone) throw std::logic_error("the task has no result yet");
        promise->rethrowFailure();
        return promise->take();
    }

    class Awaiter final : public detail::Wait {
    public:
        explicit Awaiter(Task& task) : Wait(task.promise), task(task) {}
        T await_resume() {
            Wait::await_resume();
            return task.result();
        }

    private:
        bool isOver() override { return task.isDone(); }
        Task& task;
    };
    Awaiter operator co_await() { return Awaiter(*this); }

private:
    friend struct detail::Promise<T>;
    explicit Task(detail::Promise<T>* promise) : promise(promise) {}

    detail::Promise<T>* promise = nullptr;
};

}  // namespace engine

template <class T, class First, class... Rest>
struct std::coroutine_traits<engine::Task<T>, First, Rest...> {
    static_assert(engine::detail::isTaskOwner<First>,
                  "A task is a member of a component or action, or takes a Ref to its owner first. Never a lambda.");
    static_assert(
        ((!std::is_reference_v<Rest> && !std::is_pointer_v<Rest> && !std::is_same_v<Rest, std::string_view>) && ...),
        "A task's parameters are values: anything else may be gone after the first wait.");
    using promise_type = engine::detail::Promise<T>;
};
