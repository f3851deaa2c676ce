#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace Kelvara::tolvane {

/// The random player's own luck, apart from the game's. A seed gives the same throws with any standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : bits(seed) {}

    /// From 0 up to but not including `limit`.
    int below(std::size_t limit) { return static_cast<int>(bits() % limit); }
    bool oneIn(int chances) { return below(chances) == 0; }
    float between(float lowest, float highest) {
        constexpr int steps = 1 << 16;
        return lowest + (highest - lowest) * static_cast<float>(below(steps)) / steps;
    }

    auto among(const auto& choices) { return *std::next(std::begin(choices), below(std::size(choices))); }
    template <class T>
    T among(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }
    /// Of an enumeration that ends in `Count`.
    template <class Enum>
    Enum any() {
        return static_cast<Enum>(below(static_cast<std::size_t>(Enum::Count)));
    }

private:
    std::mt19937_64 bits;
};

}  // namespace Kelvara::tolvane
