#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "Engine/Platform/Picture.h"

namespace engine {

/// Reads a picture as the content build stores it: its size and its pixels, compressed with Zstandard. Our flat art
/// shrinks to an eighth that way, stays exact, and unpacks five times as fast as from WebP. It is read a few rows at a
/// time, so that a backdrop is never in memory twice.
class PackedPicture {
public:
    static constexpr int longestSide = 8192;

    /// The bytes of a file that holds the picture.
    static std::string pack(const Picture& picture);

    /// This and `read` throw `std::runtime_error` for a file that is missing, damaged or too short.
    explicit PackedPicture(const std::filesystem::path& file);
    ~PackedPicture();

    [[nodiscard]] int width() const { return size.width; }
    [[nodiscard]] int height() const { return size.height; }
    /// Fills the span with the next pixels, laid out as in `Picture`.
    void read(std::span<std::byte> bytes);

private:
    struct Size {
        std::int32_t width = 0;
        std::int32_t height = 0;
    };
    struct Stream;

    std::unique_ptr<Stream> stream;
    Size size;
};

}  // namespace engine
