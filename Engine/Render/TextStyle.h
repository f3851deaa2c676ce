#pragma once

#include "Engine/Core/Codec.h"
#include "Engine/Platform/SystemLanguage.h"

namespace engine {

/// The language of every text on screen, which decides the regional forms of the Han characters. English at first.
[[nodiscard]] SystemLanguage textLanguage();
void setTextLanguage(SystemLanguage language);

ENGINE_ENUM_CLASS(Font, Sans, Bold, Serif)
ENGINE_ENUM_CLASS(TextAlign, Left, Center, Right)
ENGINE_ENUM_CLASS(VerticalAlign, Top, Middle, Bottom)

/// How a text is set. Its colour is not here, because changing that needs no new layout.
struct TextStyle {
    Font font = Font::Sans;
    float size = 32;    ///< The height of a full-width character, in the units of the box.
    float minSize = 0;  ///< When above zero, a text too large for its box shrinks, but no further than this.
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float letterSpacing = 0;  ///< Added between characters, in hundredths of the size.
    float lineSpacing = 1;    ///< Multiplies the distance between lines, which is 1.3 times the size.
    bool wraps = true;
    bool readsTags = true;  ///< Whether `<color=#rrggbb>`, `<size=40>` and `<b>` are obeyed or shown.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
