#pragma once

#include <optional>

#include "Engine/Core/Ref.h"

namespace engine {

/// A second lifetime for a wait, beside that of the task's owner. A default token is never cancelled.
class CancelToken {
public:
    CancelToken() = default;
    explicit CancelToken(Life life) : watched(std::move(life)) {}
    /// Cancelled when the target is destroyed, or at once if there is none.
    template <class T>
    CancelToken(const Ref<T>& target) : watched(target.life()) {}

    bool isCancelled() const { return watched && !watched->isAlive(); }

private:
    friend class detail::Wait;
    std::optional<Life> watched;
};

/// Cancels the waits that hold its token. Copies share one state; destroying or replacing a source cancels nothing.
class CancelSource {
public:
    CancelToken token() const { return CancelToken(life); }
    bool isCancelled() const { return !life.isAlive(); }

    /// The waiting tasks unwind before this returns.
    void cancel() const {
        life.markDead();
        life.cancelTasks();
    }
    /// Cancels the running waits and starts afresh: for "stop the last one, begin another".
    CancelToken renew() {
        std::exchange(*this, {}).cancel();
        return token();
    }

private:
    Life life = Life::begin();
};

}  // namespace engine
