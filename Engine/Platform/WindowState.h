#pragma once

#include <optional>

#include "Engine/Platform/Sdl.h"
#include "Engine/Platform/TextureStore.h"
#include "Engine/Platform/Window.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

/// While one exists, the leak checker looks away: the graphics driver keeps a little when it starts and first draws.
struct [[maybe_unused]] InsideDriver {
#if __has_feature(address_sanitizer)
    __lsan::ScopedDisabler leakCheck;
#endif
};

/// What the source files of `Window` share. The members are in the order in which they must be made.
struct Window::State {
    /// Keeps the library's video subsystem running.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    explicit State(Kind kind) : video(kind) {}

    /// Draws onto the renderer's current target.
    void draw(const Geometry& geometry);

    Video video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    std::optional<TextureStore> textures;
    bool isDamaged = true;
};

}  // namespace engine
