#include "Engine/Core/Random.h"

#include <random>

#include "Engine/Core/Service.h"

namespace engine {
namespace {

// The standard distributions differ between libraries, so a seed would not repeat everywhere: only the bits are used.
struct Dice final : Service {
    std::mt19937_64 bits{std::random_device()()};
};

}  // namespace

void Random::seed(std::uint64_t seed) { service<Dice>().bits.seed(seed); }

float Random::value() {
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return static_cast<float>(service<Dice>().bits() & steps) / steps;
}

float Random::range(float lowest, float highest) { return std::lerp(lowest, highest, value()); }

int Random::range(int lowest, int limit) {
    if (limit <= lowest) return lowest;
    const auto choices = static_cast<std::uint64_t>(std::int64_t{limit} - lowest);
    return static_cast<int>(lowest + static_cast<std::int64_t>(service<Dice>().bits() % choices));
}

}  // namespace engine
