#include "Engine/Platform/Picture.h"

#include <SDL_image.h>

#include "Engine/Platform/Sdl.h"

namespace engine {

Picture Picture::load(const std::filesystem::path& file) {
    const SdlPointer<SDL_Surface> surface = loadSurface(file);
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    return {surface->w, surface->h, {first, first + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h}};
}

void Picture::savePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.data()), width, height, 0, width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throwSdlError("Cannot write " + file.string());
}

std::array<std::uint8_t, Picture::bytesPerPixel> Picture::at(int x, int y) const {
    const auto first = static_cast<std::size_t>(y * width + x) * bytesPerPixel;
    return {pixels.at(first), pixels.at(first + 1), pixels.at(first + 2), pixels.at(first + 3)};
}

}  // namespace engine
