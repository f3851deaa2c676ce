#pragma once

#include <array>

#include "Tools/ContentBuild/Sources.h"

namespace content {

/// The keys of a text's five translations.
inline constexpr std::array<std::string_view, 5> languages{"jp", "en", "fr", "cn_sm", "cn_tr"};

/// Everything in `Texts/`, one file to a place.
class Texts {
public:
    Texts() = default;
    Texts(const Sources& sources, Report& report);

    /// `{place: {id: {language: text}}}`.
    const Json& places() const { return byPlace; }
    /// The translations of one text. Fails at `where`, with a remedy, when there is no such text.
    const Json& at(std::string_view place, std::string_view id, Origin where) const;
    /// The same as a label holds it.
    Json label(std::string_view place, std::string_view id, Origin where) const;
    /// All of them as the scenario table holds them.
    Json table() const;

private:
    Json byPlace = Json::Members();
};

}  // namespace content
