#pragma once

#include <array>

#include "Engine/Platform/FontFace.h"
#include "Engine/Render/TextStyle.h"

namespace engine {

/// The glyphs that stand for one character. That is nearly always its own, but the fonts were made for Japanese and
/// Chinese, and a few characters of English and French have to be pieced together.
struct Spelling {
    struct Piece {
        char32_t code = 0;
        float x = 0;  ///< From the pen, as a share of the font size, like `y` and `advance`.
        float y = 0;
    };

    static Spelling of(char32_t character, const FontFace& face, SystemLanguage language);

    std::array<Piece, 3> pieces{};
    std::size_t count = 0;
    float advance = 0;
};

}  // namespace engine
