#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Pixels in memory: red, green, blue and alpha bytes, top row first.
struct Picture {
    static constexpr int bytesPerPixel = 4;

    /// Transparent all over.
    Picture(int width, int height);

    /// Throws `std::runtime_error` when it cannot.
    static Picture loadPng(const std::filesystem::path& file);

    /// Writes a PNG file, making its folder first. Throws `std::runtime_error` when it cannot.
    void savePng(const std::filesystem::path& file) const;

    /// The bytes of one row.
    [[nodiscard]] int pitch() const { return width * bytesPerPixel; }
    /// The pixel `x` from the left and `y` from the top.
    [[nodiscard]] std::array<std::uint8_t, bytesPerPixel> at(int x, int y) const;

    bool operator==(const Picture&) const = default;

    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
