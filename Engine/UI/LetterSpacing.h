#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

/// While enabled, spreads the characters of the text on the same object.
class LetterSpacing final : public Component {
public:
    static void describe(Fields<LetterSpacing>& fields);

    float spacing = 0;  ///< In hundredths of the font size.
};

}  // namespace engine
