#pragma once

#include <compare>

namespace engine {

/// A size in real pixels, and how often it is refreshed.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  ///< Hertz.

    auto operator<=>(const Resolution&) const = default;
};

}  // namespace engine
