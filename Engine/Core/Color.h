#pragma once

#include <vector>

#include "Engine/Core/Codec.h"

namespace engine {

/// Red, green, blue and opacity from 0 to 1. In content: "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    /// Reads "#rrggbb" or "#rrggbbaa"; nothing for any other text.
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// Colours along 0..1. In content: a list of colours, evenly spaced, or of [position, colour] pairs in rising order.
struct Gradient {
    struct Stop {
        float position = 0;
        Color color;
        ENGINE_RECORD(position, color)
    };
    std::vector<Stop> stops;

    /// The end colours hold beyond the ends. An empty gradient is white.
    Color at(float position) const;
};

ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(Gradient);

}  // namespace engine
