#include "Engine/Platform/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

/// Where the common distributions put the Noto CJK collections.
constexpr std::string_view fontFolders[] = {"/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto-cjk",
                                            "/usr/share/fonts/google-noto-cjk"};

FT_F26Dot6 toSixtyFourths(float pixels) { return std::lround(pixels * 64); }

}  // namespace

struct FontFace::State {
    ~State() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float size = 0;
};

FontFace::FontFace(std::string_view fileName, int faceIndex) : state(std::make_unique<State>()) {
    if (FT_Init_FreeType(&state->library) != 0) throw std::runtime_error("Cannot start the font library.");
    for (const std::filesystem::path folder : fontFolders) {
        if (FT_New_Face(state->library, (folder / fileName).c_str(), faceIndex, &state->face) == 0) return;
    }
    throw std::runtime_error("The font " + std::string(fileName) + " is missing: install fonts-noto-cjk.");
}

FontFace::~FontFace() = default;

bool FontFace::has(char32_t character) const { return FT_Get_Char_Index(state->face, character) != 0; }

float FontFace::advance(char32_t character) const {
    FT_Fixed units = 0;
    FT_Get_Advance(state->face, FT_Get_Char_Index(state->face, character), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / static_cast<float>(state->face->units_per_EM);
}

FontFace::Bitmap FontFace::rasterize(char32_t character, float size, float shift) {
    if (size != state->size) FT_Set_Char_Size(state->face, 0, toSixtyFourths(size), 0, 0);
    state->size = size;
    FT_Vector pen{toSixtyFourths(shift), 0};
    FT_Set_Transform(state->face, nullptr, &pen);
    if (FT_Load_Char(state->face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_GlyphSlotRec& glyph = *state->face->glyph;
    return {static_cast<int>(glyph.bitmap.width),
            static_cast<int>(glyph.bitmap.rows),
            glyph.bitmap_left,
            glyph.bitmap_top,
            {glyph.bitmap.buffer, std::size_t{glyph.bitmap.width} * glyph.bitmap.rows}};
}

}  // namespace engine
