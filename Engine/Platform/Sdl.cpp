#include "Engine/Platform/Sdl.h"

#include <SDL_image.h>

#include <stdexcept>

namespace engine {

void throwSdlError(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

SdlPointer<SDL_Surface> loadSurface(const std::filesystem::path& file) {
    SdlPointer<SDL_Surface> surface(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throwSdlError("Cannot read " + file.string());
    return surface;
}

}  // namespace engine
