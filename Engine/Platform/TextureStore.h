#pragma once

#include <memory>
#include <unordered_map>

#include "Engine/Platform/Sdl.h"
#include "Engine/Platform/Texture.h"

namespace engine {

/// The graphics card's copies of the textures that one renderer has drawn. Private to `Window`.
class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer) : renderer(renderer) {}

    /// An up-to-date copy with premultiplied alpha. Null for a file that cannot be read, which is logged once.
    SDL_Texture* copyOf(const std::shared_ptr<Texture>& texture);
    /// Frees the copies of textures that no longer exist or have not been drawn for a while. Call it once a frame.
    void sweep();

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        SdlPointer<SDL_Texture> texture;
        int framesUnused = 0;
    };

    SdlPointer<SDL_Texture> create(Texture& texture);
    SdlPointer<SDL_Texture> load(const Texture& texture);
    SdlPointer<SDL_Texture> allocate(Uint32 format, int width, int height);
    static void refresh(SDL_Texture* copy, Texture& texture);

    SDL_Renderer* renderer;
    std::unordered_map<const Texture*, Copy> copies;
};

}  // namespace engine
