/*
 * Decides which glyphs stand for a character, where they sit and how far the pen moves on,
 * building a few characters out of others.
 */
#include "Engine/Render/Spelling.h"

namespace engine {
namespace {

constexpr char32_t narrowSpace = 0x202F;
constexpr char32_t zeroWidthSpace = 0x200B;
constexpr float narrowSpaceAdvance = 0.15F;
constexpr float tabAdvance = 2;
constexpr float capitalAccentRise = 0.17F;

}  // namespace

Spelling Spelling::of(char32_t character, const FontFace& face, SystemLanguage language) {
    // Tested first, as a tab is also below the space and would otherwise take no room.
    if (character == U'\t') return {.advance = tabAdvance};
    if (character < U' ' || character == zeroWidthSpace) return {};
    if (character == narrowSpace) return {.advance = narrowSpaceAdvance};
    if (character == U'…' && (language == SystemLanguage::English || language == SystemLanguage::French)) {
        const float dot = face.advance(U'.');
        return {{{{U'.'}, {U'.', dot}, {U'.', 2 * dot}}}, 3, 3 * dot};
    }
    if (character == U'Ÿ') {
        const float letter = face.advance(U'Y');
        // Centres the accent: over a letter 0.6 wide, one of 0.4 starts at 0.1.
        return {{{{U'Y'}, {U'¨', (letter - face.advance(U'¨')) / 2, capitalAccentRise}}}, 2, letter};
    }
    return {{{{character}}}, 1, face.advance(character)};
}

}  // namespace engine
