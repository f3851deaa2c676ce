/*
 * Makes a renderer's copy of a texture when it is first drawn, then sends only what has been
 * edited since. `create` marks every row of a texture without a file as stale, so the `refresh`
 * that follows in `copyOf` fills the new copy; a file is sent whole by `load`. `copyOf` sets a
 * copy's age to zero and `sweep` raises it, which is how unused copies are found.
 */
#include "Engine/Platform/TextureStore.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Platform/PackedPicture.h"

namespace engine {
namespace {

constexpr unsigned opaque = 255;
/// Closed screens keep their sprites for the whole play, and a copy is quickly made again.
constexpr int mostFramesUnused = 300;

using Pixel = std::array<std::uint8_t, Picture::bytesPerPixel>;

/// Filtering straight alpha would draw a dark fringe around every shape.
void premultiply(std::span<Pixel> pixels, bool whiten) {
    for (auto& [red, green, blue, alpha] : pixels) {
        // Premultiplying leaves an opaque pixel as it is, but whitening must still change its
        // colour.
        if (alpha == opaque && !whiten) continue;
        // White times alpha is alpha itself. Otherwise a channel of 200 at alpha 128 becomes 200 *
        // 128 / 255 = 100.
        for (std::uint8_t* channel : {&red, &green, &blue})
            *channel = static_cast<std::uint8_t>(whiten ? alpha : *channel * alpha / opaque);
    }
}

/// Sends rows a few at a time, so that they fit on the stack. `fill` is given each strip and its first row.
void sendRows(SDL_Texture* copy, int width, int firstRow, int endRow, auto fill) {
    constexpr int stripPixels = 4 * PackedPicture::longestSide;
    Pixel strip[stripPixels];
    // The width must be from 1 to `stripPixels`: with no rows to a strip the loop would not
    // advance.
    const int stripRows = stripPixels / width;
    for (int row = firstRow; row < endRow; row += stripRows) {
        const SDL_Rect area{0, row, width, std::min(stripRows, endRow - row)};
        // Strips come strictly from the top down. `load` relies on it, since its reads name no
        // row.
        fill(std::span(strip, static_cast<std::size_t>(area.w * area.h)), row);
        SDL_UpdateTexture(copy, &area, strip, width * Picture::bytesPerPixel);
    }
}

void sendCoverage(SDL_Texture* copy, const Texture& texture, int firstRow, int endRow) {
    sendRows(copy, texture.width, firstRow, endRow, [&](std::span<Pixel> strip, int row) {
        const auto alphas = texture.bytes().subspan(static_cast<std::size_t>(row) * texture.width, strip.size());
        std::ranges::transform(alphas, strip.begin(),
                               [](std::uint8_t alpha) { return Pixel{alpha, alpha, alpha, alpha}; });
    });
}

}  // namespace

SDL_Texture* TextureStore::copyOf(const std::shared_ptr<Texture>& texture) {
    // A new entry's weak pointer is empty and so counts as expired. The same test catches a new
    // texture at the address of a dead one.
    Copy& copy = copies[texture.get()];
    if (copy.original.expired()) copy = {texture, create(*texture)};
    if (copy.texture) refresh(copy.texture.get(), *texture);
    copy.framesUnused = 0;
    return copy.texture.get();
}

void TextureStore::sweep() {
    // A failed copy does not age, so its entry stays while the texture lives and the file is not
    // tried again.
    for (auto& [original, copy] : copies)
        if (copy.texture) ++copy.framesUnused;
    std::erase_if(copies, [](const auto& entry) {
        return entry.second.original.expired() || entry.second.framesUnused > mostFramesUnused;
    });
}

SdlPointer<SDL_Texture> TextureStore::create(Texture& texture) {
    try {
        if (!texture.file.empty()) return load(texture);
        texture.firstStaleRow = 0;
        texture.endStaleRow = texture.height;
        const bool isVideo = texture.format == Texture::Format::Video;
        return allocate(isVideo ? SDL_PIXELFORMAT_IYUV : SDL_PIXELFORMAT_RGBA32, texture.width, texture.height);
    } catch (const std::runtime_error& error) {
        logError("{}", error.what());
        return nullptr;
    }
}

SdlPointer<SDL_Texture> TextureStore::load(const Texture& texture) {
    PackedPicture picture(texture.file);
    SdlPointer<SDL_Texture> copy = allocate(SDL_PIXELFORMAT_RGBA32, picture.width(), picture.height());
    sendRows(copy.get(), picture.width(), 0, picture.height(), [&](std::span<Pixel> strip, int) {
        picture.read(std::as_writable_bytes(strip));
        premultiply(strip, texture.format == Texture::Format::Silhouette);
    });
    return copy;
}

SdlPointer<SDL_Texture> TextureStore::allocate(Uint32 format, int width, int height) {
    SdlPointer<SDL_Texture> copy(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!copy) throwSdlError("Cannot make a texture");
    return copy;
}

void TextureStore::refresh(SDL_Texture* copy, Texture& texture) {
    if (texture.firstStaleRow == texture.endStaleRow) return;
    if (texture.format == Texture::Format::Video) {
        // Three planes have no single run of stale rows, so all are sent. The pitch is that of the
        // luma; SDL works out the chroma's.
        SDL_UpdateTexture(copy, nullptr, texture.bytes().data(), texture.width);
    } else {
        sendCoverage(copy, texture, texture.firstStaleRow, texture.endStaleRow);
    }
    texture.firstStaleRow = texture.endStaleRow = 0;
}

}  // namespace engine
