#pragma once

#include <utility>

namespace engine {
namespace detail {

class Wait;

/// A place in a ring of waits. A wait carries its own links, so waiting allocates nothing.
struct WaitLink {
    explicit WaitLink(Wait* wait = nullptr) : wait(wait) {}
    WaitLink(const WaitLink&) = delete;
    WaitLink& operator=(const WaitLink&) = delete;
    ~WaitLink() { unlink(); }

    bool isAlone() const { return next == this; }
    void unlink() {
        previous->next = next;
        next->previous = previous;
        previous = next = this;
    }
    /// Moves `link` to the end of the ring that this link heads.
    void append(WaitLink& link) {
        link.unlink();
        link.previous = previous;
        link.next = this;
        previous->next = &link;
        previous = &link;
    }

    Wait* wait;
    WaitLink* previous = this;
    WaitLink* next = this;
};

}  // namespace detail

/// A shared record of whether something still exists, which outlasts the thing itself. An empty one is not alive.
class Life {
public:
    constexpr Life() = default;
    Life(const Life& other) : record(other.record) {
        if (record) ++record->holders;
    }
    Life(Life&& other) noexcept : record(std::exchange(other.record, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(record, other.record);
        return *this;
    }
    ~Life() {
        if (record && --record->holders == 0) delete record;
    }

    static Life begin() {
        Life life;
        life.record = new Record;
        return life;
    }

    bool isAlive() const { return record && record->isAlive; }

    /// Ending takes two steps, so that a whole batch can be dead before any of its tasks unwinds.
    void markDead() const {
        if (record) record->isAlive = false;
    }
    void cancelTasks() const;

private:
    friend class detail::Wait;
    struct Record {
        int holders = 1;
        bool isAlive = true;
        detail::WaitLink waits;
    };
    Record* record = nullptr;
};

}  // namespace engine
