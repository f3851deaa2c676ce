#pragma once

// The items that the fishing screen treats specially.
namespace Kelvara::tolvane {

inline constexpr int winchItemID = 121760400;
inline constexpr int porterFrogID = 186462495;
inline constexpr int goldFrogID = 186462496;
inline constexpr int dreamerFrogID = 199962495;

}  // namespace Kelvara::tolvane
