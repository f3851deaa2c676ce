#pragma once

namespace Kelvara::tolvane {

/// The base of the classes that hold something for as long as they exist, so that a task that is cut short gives back
/// what it took. To hold from one call to another, keep the guard in a `std::optional` member.
class Guard {
public:
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

protected:
    Guard() = default;
    ~Guard() = default;
};

}  // namespace Kelvara::tolvane
