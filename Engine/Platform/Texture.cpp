/*
 * Sizes a texture's bytes and widens the range of stale rows with each edit.
 */
#include "Engine/Platform/Texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(std::filesystem::path file, Format format) : format(format), file(std::move(file)) {}

Texture::Texture(Format format, int width, int height) : format(format), width(width), height(height) {
    // 5 by 3 pixels need 15 bytes of luma and 2 * 3 * 2 = 12 of chroma.
    const int chroma = format == Format::Video ? 2 * ((width + 1) / 2) * ((height + 1) / 2) : 0;
    pixels.resize(static_cast<std::size_t>(width) * height + chroma);
}

std::span<std::uint8_t> Texture::editRows(int first, int count) {
    // An empty range's start must not count.
    firstStaleRow = firstStaleRow == endStaleRow ? first : std::min(firstStaleRow, first);
    endStaleRow = std::max(endStaleRow, first + count);
    ++edits;
    return pixels;
}

}  // namespace engine
