#pragma once

#include <cstdint>

namespace engine {

/// The game's dice. Not for secrets. Each application starts from a fresh seed unless it is given one.
class Random {
public:
    static void seed(std::uint64_t seed);

    /// From 0 to 1, both included.
    static float value();
    /// Both ends included.
    static float range(float lowest, float highest);
    /// From `lowest` up to but not including `limit`; `lowest` when that leaves no choice.
    static int range(int lowest, int limit);
};

}  // namespace engine
