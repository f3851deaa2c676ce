/*
 * Turns the last error that SDL recorded into an exception.
 */
#include "Engine/Platform/Sdl.h"

#include <stdexcept>

namespace engine {

void throwSdlError(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace engine
