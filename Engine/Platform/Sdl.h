#pragma once

// What the source files of this folder that draw have in common. No header outside it may include this one.

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Throws a `std::runtime_error` that says `what` failed, followed by the library's reason.
[[noreturn]] void throwSdlError(const std::string& what);

}  // namespace engine
