#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// A fish trap's size, and the index into every list that has an entry for each size.
ENGINE_ENUM_CLASS(BindouSize, S, M, L, XL, White, Red, Green, Blue, Black)

ENGINE_ENUM_CLASS(GroundBeitType, None, Silver, Gold)

/// A trap that lies in the water. It comes from the save: check its enumerations before indexing with them.
struct BindouSetings {
    std::string bindouID;        ///< The place.
    std::int64_t startTime = 0;  ///< The play time at which it was set, in milliseconds.
    BindouSize bindouSize = BindouSize::S;
    GroundBeitType groundBeit = GroundBeitType::None;

    ENGINE_RECORD(bindouID, startTime, bindouSize, groundBeit)
};

}  // namespace Kelvara::tolvane
