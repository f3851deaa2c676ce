#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

#include "Engine/Core/Cancel.h"
#include "Engine/Core/Failure.h"
#include "Engine/Core/Service.h"

namespace engine {
namespace detail {

/// What a task's promise knows, whatever its result.
class TaskState {
public:
    TaskState(const Owner* owner, Life life) : owner(owner), life(std::move(life)) {}
    ~TaskState();

    /// Takes the exception being handled as the task's outcome.
    void fail();
    /// Hands a failure to the caller, who then answers for it.
    void rethrowFailure();
    /// The body has ended. Returns the task to go on with.
    std::coroutine_handle<> finish() noexcept;
    /// Nobody holds the task any longer.
    void release() noexcept;

    std::coroutine_handle<> frame;
    bool isDone = false;

private:
    friend class Wait;
    const Owner* owner;
    Life life;
    Wait* currentWait = nullptr;  ///< Null while the task runs.
    Wait* awaitedBy = nullptr;
    bool isReleased = false;
    std::exception_ptr failure;
    std::string failedAt;
};

/// One suspension of a task. It throws `Cancelled` if the owner is dead or the token cancelled, before or after.
class Wait {
public:
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) {
        return suspend(handle.promise());
    }
    void await_resume() const;

    /// Resumes those in the queue whose wait is over, in the order in which they began to wait.
    static void pollAll(WaitLink& queue);
    static void cancelAll(WaitLink& waits);

protected:
    /// A wait that is asked `isOver` at the given phase of each frame.
    Wait(Phase phase, CancelToken token);
    /// A wait for another task; null stands for one that is done.
    explicit Wait(TaskState* awaited);
    ~Wait();

    /// Asked when the wait begins, and again at each poll.
    virtual bool isOver() = 0;

private:
    friend class TaskState;
    bool suspend(TaskState& waitingTask);
    /// Asks `isOver` as part of the task, and goes (back) to sleep unless the task is to go on.
    bool sleepUnlessOver();
    bool isCancelled() const;
    std::coroutine_handle<> wake();

    TaskState* task = nullptr;
    TaskState* awaited = nullptr;
    WaitLink* queue = nullptr;
    CancelToken token;
    std::exception_ptr failure;
    WaitLink inQueue{this}, inOwner{this}, inToken{this};
};

class [[nodiscard]] Delay final : public Wait {
public:
    Delay(float seconds, CancelToken token);

private:
    bool isOver() override;
    std::int64_t firstFrame;
    double end;
};

class [[nodiscard]] FixedStep final : public Wait {
public:
    explicit FixedStep(CancelToken token) : Wait(Phase::fixedTasks, std::move(token)) {}

private:
    bool isOver() override { return std::exchange(hasBegun, true); }
    bool hasBegun = false;
};

template <class Predicate>
class [[nodiscard]] Until final : public Wait {
public:
    Until(Predicate predicate, CancelToken token)
        : Wait(Phase::tasks, std::move(token)), predicate(std::move(predicate)) {}

private:
    bool isOver() override { return static_cast<bool>(predicate()); }
    Predicate predicate;
};

}  // namespace detail

/// Resumes after the updates of a later frame, never of this one.
inline detail::Delay nextFrame(CancelToken token = {}) { return {0, std::move(token)}; }

/// Resumes in the first later frame by which that much game time has passed.
inline detail::Delay delay(float seconds, CancelToken token = {}) { return {seconds, std::move(token)}; }

/// Resumes after the components' next fixed update.
inline detail::FixedStep nextFixedStep(CancelToken token = {}) { return detail::FixedStep(std::move(token)); }

/// Asks at once, and then once a frame. No frame passes when the predicate already holds.
template <class Predicate>
detail::Until<Predicate> waitUntil(Predicate predicate, CancelToken token = {}) {
    return {std::move(predicate), std::move(token)};
}

}  // namespace engine
