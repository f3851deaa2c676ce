#pragma once

#include <string_view>

#include "Engine/Core/Codec.h"

namespace engine {

/// The language a machine is set to. The names are stored in the player's settings.
ENGINE_ENUM_CLASS(SystemLanguage, English, Japanese, French, ChineseSimplified, ChineseTraditional, German, Italian,
                  Korean, Portuguese, Russian, Spanish, Unknown)

/// The language of a locale such as "ja" "JP". Chinese is Traditional in Taiwan, Hong Kong and Macao.
SystemLanguage languageOfLocale(std::string_view language, std::string_view country);

}  // namespace engine
