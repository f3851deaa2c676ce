#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/TextStyle.h"

namespace engine {

/// A character with what the tags around it ask for.
struct RichCharacter {
    char32_t code = 0;
    std::size_t offset = 0;  ///< Of its first byte in the text, tags included.
    Font font = Font::Sans;
    float size = 0;
    std::optional<Color> color;
};

/// Replaces the contents of `characters` with those of a UTF-8 text.
///
/// The tags are `<color=#rrggbb>` (or eight digits, or a common name), `<size=40>` (or `150%`) and `<b>`. They
/// nest, and one left open lasts to the end, so a text can be shown while it is being typed. Anything else between
/// angle brackets is ordinary text.
void readRichText(std::string_view text, const TextStyle& style, std::vector<RichCharacter>& characters);

}  // namespace engine
