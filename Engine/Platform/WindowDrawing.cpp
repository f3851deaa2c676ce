/*
 * Draws a geometry as a cleared background and then its batches in order, each taking the next run
 * of one shared vertex array. `show` and `capture` both go through `State::draw`, which draws onto
 * whatever target is set: the window, or a texture that `capture` reads back. Each call also
 * counts as a frame in the age of the texture copies.
 */
#include "Engine/Platform/WindowState.h"

namespace engine {
namespace {

SDL_BlendMode blendModeFor(Geometry::Blend blend) {
    const bool isOver = blend == Geometry::Blend::Over;
    // Over gives source + target * (1 - alpha), right for premultiplied colour. The other gives
    // target * (1 + source): a source of 0.5 lifts 0.4 to 0.6. Both leave the target's alpha
    // alone.
    return SDL_ComposeCustomBlendMode(isOver ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_DST_COLOR,
                                      isOver ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD);
}

void drawBatch(SDL_Renderer* renderer, SDL_Texture* texture, const Geometry::Batch& batch,
               const Geometry::Vertex& first) {
    constexpr int stride = sizeof(Geometry::Vertex);
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
    SDL_RenderSetClipRect(renderer, &clip);
    if (texture != nullptr) {
        // Set for every batch, because one texture may be drawn with either blend.
        SDL_SetTextureBlendMode(texture, blendModeFor(batch.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer, blendModeFor(batch.blend));
    }
    // Without indices, every three vertices in a row make a triangle.
    SDL_RenderGeometryRaw(renderer, texture, &first.x, stride, reinterpret_cast<const SDL_Color*>(first.color.data()),
                          stride, &first.u, stride, batch.vertexCount, nullptr, 0, 0);
}

}  // namespace

void Window::State::draw(const Geometry& geometry) {
    // Done before any copy is fetched, so that none is freed while this frame uses it.
    textures->sweep();
    const auto [red, green, blue, alpha] = geometry.background;
    SDL_SetRenderDrawColor(renderer.get(), red, green, blue, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    const Geometry::Vertex* next = geometry.vertices.data();
    for (const Geometry::Batch& batch : geometry.batches) {
        SDL_Texture* texture = batch.texture ? textures->copyOf(batch.texture) : nullptr;
        // A batch whose texture failed is skipped, not drawn as plain colour, but its vertices
        // must still be passed over.
        if (texture != nullptr || !batch.texture) drawBatch(renderer.get(), texture, batch, *next);
        next += batch.vertexCount;
    }
}

bool Window::isDamaged() const { return state->isDamaged; }

void Window::show(const Geometry& geometry) {
    const InsideDriver insideDriver{};
    // Cleared before drawing, so that damage noted meanwhile is kept.
    state->isDamaged = false;
    state->draw(geometry);
    SDL_RenderPresent(state->renderer.get());
}

Picture Window::capture(const Geometry& geometry) {
    const InsideDriver insideDriver{};
    SDL_Renderer* renderer = state->renderer.get();
    const SdlPointer<SDL_Texture> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, geometry.width, geometry.height));
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) throwSdlError("Cannot draw into a picture");
    state->draw(geometry);

    Picture picture(geometry.width, geometry.height);
    // Reads the current target, so it must come before the window is made the target again.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.pitch()) != 0) {
        throwSdlError("Cannot read the picture back");
    }
    SDL_SetRenderTarget(renderer, nullptr);
    return picture;
}

}  // namespace engine
