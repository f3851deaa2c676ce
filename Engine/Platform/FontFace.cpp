/*
 * Opens a font through FreeType and tells of single characters whether the font has them, how far
 * they advance and what their pixels are. FreeType gets its memory from the three functions here,
 * which keep a running count of the bytes in use for each face. The face keeps its size and shift
 * between calls, so rasterizing changes state that later calls build on.
 */
#include "Engine/Platform/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

/// Where the common distributions put the Noto CJK collections.
constexpr std::string_view fontFolders[] = {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk",
                                            "/usr/share/fonts/google-noto-cjk"};

// FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
FT_F26Dot6 toSixtyFourths(float pixels) { return std::lround(pixels * 64); }

/// Each block that the font library asks for starts with its size, so that freeing it can be counted.
constexpr std::size_t header = alignof(std::max_align_t);

// The `user` pointer leads to the `bytes` of the `State` that owns the memory record, so each face
// has its own count.
std::size_t& bytesOf(FT_Memory memory) { return *static_cast<std::size_t*>(memory->user); }

std::size_t sizeOf(const std::byte* block) {
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    return size;
}

/// Writes the size into a block that has room for it, and returns what the library sees.
void* stamped(void* block, std::size_t size) {
    if (block == nullptr) return nullptr;
    std::memcpy(block, &size, sizeof size);
    // The header is as long as the strictest alignment, so the address behind it is aligned for
    // any type, as the one from `malloc` is.
    return static_cast<std::byte*>(block) + header;
}

void* allocate(FT_Memory memory, long size) {
    const auto bytes = static_cast<std::size_t>(size);
    void* block = stamped(std::malloc(header + bytes), bytes);
    // Counts what the library asked for, without the header, and `release` subtracts the same
    // number.
    if (block != nullptr) bytesOf(memory) += bytes;
    return block;
}

void release(FT_Memory memory, void* block) {
    if (block == nullptr) return;
    std::byte* start = static_cast<std::byte*>(block) - header;
    bytesOf(memory) -= sizeOf(start);
    std::free(start);
}

void* reallocate(FT_Memory memory, long /*formerSize*/, long size, void* block) {
    if (block == nullptr) return allocate(memory, size);
    std::byte* start = static_cast<std::byte*>(block) - header;
    const std::size_t formerBytes = sizeOf(start);
    const auto bytes = static_cast<std::size_t>(size);
    void* moved = stamped(std::realloc(start, header + bytes), bytes);
    // When `realloc` fails, the old block remains valid with its size in front, so the count must
    // stay as it was.
    if (moved != nullptr) bytesOf(memory) = bytesOf(memory) - formerBytes + bytes;
    return moved;
}

}  // namespace

// Must stay at one address, since `memory` points to `bytes` and the library keeps a pointer to
// `memory`.
struct FontFace::State {
    // Closing the library closes its faces too, so `face` needs no call of its own. This runs
    // before the members go, while the count that freeing updates still exists.
    ~State() { FT_Done_Library(library); }

    std::size_t bytes = 0;
    FT_MemoryRec_ memory{&bytes, allocate, release, reallocate};  ///< Through which the library counts into `bytes`.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float size = 0;
};

FontFace::FontFace(std::string_view fileName, int faceIndex) : state(std::make_unique<State>()) {
    if (FT_New_Library(&state->memory, &state->library) != 0)
        throw std::runtime_error("Cannot start the font library.");
    // A library made with FT_New_Library starts without modules and could open no font until these
    // are added.
    FT_Add_Default_Modules(state->library);
    FT_Set_Default_Properties(state->library);
    for (const std::filesystem::path folder : fontFolders) {
        if (FT_New_Face(state->library, (folder / fileName).c_str(), faceIndex, &state->face) == 0) return;
    }
    throw std::runtime_error("The font " + std::string(fileName) + " is missing: install fonts-noto-cjk.");
}

FontFace::~FontFace() = default;

std::size_t FontFace::bytes() const { return state->bytes; }

bool FontFace::has(char32_t character) const { return FT_Get_Char_Index(state->face, character) != 0; }

float FontFace::advance(char32_t character) const {
    FT_Fixed units = 0;
    // Unscaled, the advance comes in font units and does not depend on the current size: 500 units
    // of 1000 to the em give 0.5, to be multiplied by a font size. A character the font lacks has
    // index 0 and gives the advance of the replacement glyph.
    FT_Get_Advance(state->face, FT_Get_Char_Index(state->face, character), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / static_cast<float>(state->face->units_per_EM);
}

FontFace::Bitmap FontFace::rasterize(char32_t character, float size, float shift) {
    // Zero resolutions mean 72 dots per inch, at which a point is a pixel, so `size` is in pixels
    // to the em. The call is skipped while the size stays the same.
    if (size != state->size) FT_Set_Char_Size(state->face, 0, toSixtyFourths(size), 0, 0);
    state->size = size;
    FT_Vector pen{toSixtyFourths(shift), 0};
    // The face keeps its transform for later loads, so it is set even for a shift of 0, or the
    // last character's shift would remain.
    FT_Set_Transform(state->face, nullptr, &pen);
    // Light hinting fits outlines to the grid only vertically, so a horizontal shift by part of a
    // pixel survives it.
    if (FT_Load_Char(state->face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_GlyphSlotRec& glyph = *state->face->glyph;
    return {static_cast<int>(glyph.bitmap.width),
            static_cast<int>(glyph.bitmap.rows),
            glyph.bitmap_left,
            glyph.bitmap_top,
            {glyph.bitmap.buffer, std::size_t{glyph.bitmap.width} * glyph.bitmap.rows}};
}

}  // namespace engine
