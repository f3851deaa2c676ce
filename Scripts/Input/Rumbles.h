#pragma once

#include <array>

// The vibration patterns that code asks for. The content build sees that the input controller has each of them.
namespace Kelvara::tolvane::rumbles {

inline constexpr const char* blank = "blank";  ///< Started to end another.
inline constexpr const char* noise = "musicbox_Noise";
inline constexpr const char* impact = "pressmachine_Impact";
inline constexpr const char* nibble = "fishing_WillHit";
inline constexpr const char* bite = "fishing_Hit";
inline constexpr const char* fishLanded = "fishing_Complete";
inline constexpr const char* fishLost = "fishing_Barashi";

inline constexpr std::array all{blank, noise, impact, nibble, bite, fishLanded, fishLost};

}  // namespace Kelvara::tolvane::rumbles
