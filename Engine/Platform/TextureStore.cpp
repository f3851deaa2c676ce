#include "Engine/Platform/TextureStore.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Log.h"

namespace engine {
namespace {

constexpr int bytesPerPixel = 4;
constexpr unsigned opaque = 255;

/// Filtering straight alpha would draw a dark fringe around every shape.
void premultiply(std::span<std::uint8_t> bytes, bool whiten) {
    for (std::size_t first = 0; first < bytes.size(); first += bytesPerPixel) {
        const unsigned alpha = bytes[first + 3];
        if (alpha == opaque && !whiten) continue;
        for (std::uint8_t& channel : bytes.subspan(first, 3)) {
            channel = static_cast<std::uint8_t>(whiten ? alpha : channel * alpha / opaque);
        }
    }
}

/// Sends a few rows at a time, so that the pixels widened to four bytes fit on the stack.
void sendCoverage(SDL_Texture* copy, const Texture& texture, int firstRow, int endRow) {
    constexpr int stripPixels = 16384;
    constexpr std::uint32_t inEveryByte = 0x01010101;
    std::uint32_t strip[stripPixels];
    const int stripRows = stripPixels / texture.width;
    for (int row = firstRow; row < endRow; row += stripRows) {
        const SDL_Rect area{0, row, texture.width, std::min(stripRows, endRow - row)};
        const auto alphas = texture.bytes().subspan(static_cast<std::size_t>(row * area.w),
                                                    static_cast<std::size_t>(area.w * area.h));
        std::ranges::transform(alphas, strip, [](std::uint32_t alpha) { return alpha * inEveryByte; });
        SDL_UpdateTexture(copy, &area, strip, area.w * bytesPerPixel);
    }
}

}  // namespace

SDL_Texture* TextureStore::copyOf(const std::shared_ptr<Texture>& texture) {
    Copy& copy = copies[texture.get()];
    if (copy.original.expired()) copy = {texture, create(*texture)};
    if (copy.texture) refresh(copy.texture.get(), *texture);
    return copy.texture.get();
}

void TextureStore::sweep() {
    std::erase_if(copies, [](const auto& entry) { return entry.second.original.expired(); });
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
    const SdlPointer<SDL_Surface> surface = loadSurface(texture.file);
    premultiply({static_cast<std::uint8_t*>(surface->pixels), static_cast<std::size_t>(surface->pitch * surface->h)},
                texture.format == Texture::Format::Silhouette);
    SdlPointer<SDL_Texture> copy = allocate(SDL_PIXELFORMAT_RGBA32, surface->w, surface->h);
    SDL_UpdateTexture(copy.get(), nullptr, surface->pixels, surface->pitch);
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
        SDL_UpdateTexture(copy, nullptr, texture.bytes().data(), texture.width);
    } else {
        sendCoverage(copy, texture, texture.firstStaleRow, texture.endStaleRow);
    }
    texture.firstStaleRow = texture.endStaleRow = 0;
}

}  // namespace engine
