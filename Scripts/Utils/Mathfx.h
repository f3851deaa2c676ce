#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Engine/Core/Random.h"

namespace Kelvara::tolvane {

/// Random numbers and decimal digits.
struct Mathfx {
    /// The shared generator: the game's dice, which a seed repeats.
    static engine::Random getRandom() { return {}; }

    /// From `lowest` up to but not including `limit`.
    static int Random(int lowest, int limit) { return getRandom().range(lowest, limit); }

    /// Fills the buffer from the system's secure source, which no seed repeats.
    static void Random(std::span<char> buffer);

    /// That many secure random bytes, each as two lowercase hexadecimal digits.
    static std::string makeRandomText(std::size_t byteCount);

    /// The digit at a position counted from 1, the units. Those of a negative number are negative.
    static int Digit(std::int64_t number, int position);
};

}  // namespace Kelvara::tolvane
