#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace Kelvara::tolvane {

/// What the running game holds on to.
struct Census {
    static Census take();

    /// Throws when there are more objects or tasks than there were `before`, or a sound or rumble has stayed on.
    void requireNoGrowthSince(const Census& before) const;
    /// Throws when there are more tasks, or objects of one name in one place, than any screen has a use for.
    void requireNoPileUp() const;

    std::map<std::string, int> objects;  ///< How many there are at each path.
    std::size_t sounds = 0;
    bool isRumbling = false;
    std::size_t tasks = 0;
    std::size_t heapBytes = 0;  ///< In use, less what the glyph atlas holds.
};

}  // namespace Kelvara::tolvane
