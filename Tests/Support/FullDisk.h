#pragma once

#include <sys/resource.h>

namespace Kelvara::tolvane {

/// Files cannot grow past `room` bytes while it lives; a write that would grow one further fails, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit former{};
    void (*formerHandler)(int);
};

}  // namespace Kelvara::tolvane
