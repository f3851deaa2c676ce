/*
 * Matches the two codes exactly and case-sensitively; the country matters for Chinese alone, and a
 * language missing from the table gives `Unknown`.
 */
#include "Engine/Platform/SystemLanguage.h"

#include <array>
#include <utility>

namespace engine {

SystemLanguage languageOfLocale(std::string_view language, std::string_view country) {
    using enum SystemLanguage;
    if (language == "zh") {
        // So "zh" with "CN", with "SG" or with no country at all is Simplified.
        return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : ChineseSimplified;
    }
    constexpr std::array<std::pair<std::string_view, SystemLanguage>, 9> codes{{
        {"en", English},
        {"ja", Japanese},
        {"fr", French},
        {"de", German},
        {"it", Italian},
        {"ko", Korean},
        {"pt", Portuguese},
        {"ru", Russian},
        {"es", Spanish},
    }};
    for (const auto& [code, named] : codes) {
        if (code == language) return named;
    }
    return Unknown;
}

}  // namespace engine
