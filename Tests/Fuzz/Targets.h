#pragma once

#include <string_view>

// Each takes any bytes at all, and throws when the game breaks a promise about them. They need an application with a
// preference store.
namespace Kelvara::tolvane::fuzz {

/// As a sealed text, and as the document inside one.
void save(std::string_view input);
void markup(std::string_view input);
/// The first byte chooses the style.
void richText(std::string_view input);
void backend(std::string_view input);
/// As either reply of the help desk, and as the document inside one.
void helpDesk(std::string_view input);

}  // namespace Kelvara::tolvane::fuzz
