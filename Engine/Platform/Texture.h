#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

/// A picture to draw with, held by `std::shared_ptr`. It needs no window: the graphics card gets its copy when the
/// texture is first drawn, and gives it up when the last owner lets go or it has long gone undrawn.
class Texture {
public:
    enum class Format {
        File,        ///< The file of a `PackedPicture`, not read until it is drawn.
        Silhouette,  ///< The same, but white wherever the picture is not transparent.
        Coverage,    ///< White, with one byte of alpha a pixel.
        Video,       ///< Y'CbCr 4:2:0: a plane of luma, then two planes of chroma half as wide and high (rounded up).
    };

    explicit Texture(std::filesystem::path file, Format format = Format::File);
    /// A texture whose pixels are written by `edit`. They start as zeros.
    Texture(Format format, int width, int height);

    /// All the bytes, top row first and without padding, to be overwritten before the next frame is drawn.
    [[nodiscard]] std::span<std::uint8_t> edit() { return editRows(0, height); }
    /// The same bytes, with the promise to change only `count` rows from `first` on.
    [[nodiscard]] std::span<std::uint8_t> editRows(int first, int count);

    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return pixels; }
    /// Grows with every edit.
    [[nodiscard]] std::uint64_t revision() const { return edits; }

    const Format format;
    const std::filesystem::path file;
    const int width = 0;  ///< Zero for a file.
    const int height = 0;

private:
    friend class TextureStore;

    std::vector<std::uint8_t> pixels;
    std::uint64_t edits = 0;
    int firstStaleRow = 0;  ///< With `endStaleRow`, the rows of which the graphics card's copy is out of date.
    int endStaleRow = 0;
};

}  // namespace engine
