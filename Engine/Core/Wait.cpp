/*
 * Puts the coroutines of tasks to sleep and wakes them. A sleeping wait hangs in its owner's list
 * and, where it has them, in its token's list and a phase's queue, so a poll, a cancellation or
 * the end of an awaited task can find it. Waking takes it out of them all before the task runs. A
 * task that ends hands control straight to the one awaiting it.
 */
#include "Engine/Core/Wait.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/WaitingTasks.h"

namespace engine {
namespace detail {
namespace {

struct Scheduler final : Service {
    void onPhase(Phase phase) override {
        if (phase == Phase::tasks || phase == Phase::fixedTasks) Wait::pollAll(queueOf(phase));
    }
    // Every phase but tasks gets the fixed queue, so onPhase has to filter first.
    WaitLink& queueOf(Phase phase) { return phase == Phase::tasks ? frameWaits : fixedWaits; }

    WaitLink frameWaits, fixedWaits;
};

}  // namespace

TaskState::~TaskState() {
    if (failure) reportFailure(failure, failedAt);
}

void TaskState::fail() {
    failure = std::current_exception();
    if (owner && life.isAlive()) failedAt = owner->label();
}

void TaskState::rethrowFailure() {
    // Emptying the failure keeps the destructor from reporting it as well.
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

// The frame is destroyed by whichever comes last, this or release. While another task awaits this
// one, the frame is left in place for it.
std::coroutine_handle<> TaskState::finish() noexcept {
    isDone = true;
    if (awaitedBy) return awaitedBy->wake();
    if (isReleased) frame.destroy();
    return std::noop_coroutine();
}

void TaskState::release() noexcept {
    isReleased = true;
    if (isDone) frame.destroy();
}

Wait::Wait(Phase phase, CancelToken token) : queue(&service<Scheduler>().queueOf(phase)), token(std::move(token)) {}
Wait::Wait(TaskState* awaited) : awaited(awaited) {}
Wait::~Wait() = default;

bool Wait::isCancelled() const { return !task->life.isAlive() || token.isCancelled(); }

bool Wait::suspend(TaskState& waitingTask) {
    task = &waitingTask;
    return sleepUnlessOver();
}

bool Wait::sleepUnlessOver() {
    try {
        // Asked twice, because the predicate itself may destroy the owner.
        if (isCancelled() || isOver() || isCancelled()) return false;
    } catch (...) {
        // Kept for await_resume, so that the exception surfaces in the waiting task and not in the
        // poll.
        failure = std::current_exception();
        return false;
    }
    task->currentWait = this;
    task->life.record->waits.append(inOwner);
    if (token.watched) token.watched->record->waits.append(inToken);
    if (queue) queue->append(inQueue);
    if (awaited) awaited->awaitedBy = this;
    return true;
}

std::coroutine_handle<> Wait::wake() {
    inQueue.unlink();
    inOwner.unlink();
    inToken.unlink();
    if (awaited) awaited->awaitedBy = nullptr;
    task->currentWait = nullptr;
    return task->frame;
}

void Wait::await_resume() const {
    if (failure) std::rethrow_exception(failure);
    if (isCancelled()) throw Cancelled();
}

void Wait::pollAll(WaitLink& queue) {
    // Moved to a list of its own first, so that a wait which goes back to sleep, or begins during
    // this poll, is not asked again until the next.
    WaitLink due;
    while (!queue.isAlone()) due.append(*queue.next);
    while (!due.isAlone()) {
        Wait& wait = *due.next->wait;
        const std::coroutine_handle<> task = wait.wake();
        if (!wait.sleepUnlessOver()) task.resume();
    }
}

void Wait::cancelAll(WaitLink& waits) {
    while (!waits.isAlone()) {
        // Innermost first: the cancellation then passes up through those that await it.
        Wait* wait = waits.next->wait;
        while (wait && wait->awaited && !wait->awaited->life.isAlive()) wait = wait->awaited->currentWait;
        if (wait)
            wait->wake().resume();
        else
            waits.next->unlink();  // The innermost is running just now, and will be cancelled by its next wait.
    }
}

Delay::Delay(float seconds, CancelToken token)
    : Wait(Phase::tasks, std::move(token)), firstFrame(Time::frameCount()), end(Time::now() + seconds) {}

// The frame test makes even a delay of 0 s last until a later frame. The slack absorbs rounding:
// ten additions of 0.1 give 0.9999999999999999, which would cost a wait of 1 s another frame.
bool Delay::isOver() {
    constexpr double roundingSlack = 1e-6;
    return Time::frameCount() != firstFrame && !(Time::now() + roundingSlack < end);
}

}  // namespace detail

std::size_t waitingTaskCount() {
    const auto& scheduler = service<detail::Scheduler>();
    std::size_t count = 0;
    // A wait for another task has no queue, so only the innermost of a chain is found here.
    for (const detail::WaitLink* queue : {&scheduler.frameWaits, &scheduler.fixedWaits})
        for (const detail::WaitLink* link = queue->next; link != queue; link = link->next) ++count;
    return count;
}

void Life::cancelTasks() const {
    const Life kept = *this;  // A task that unwinds may drop the last other holder.
    if (kept.record) detail::Wait::cancelAll(kept.record->waits);
}

}  // namespace engine
