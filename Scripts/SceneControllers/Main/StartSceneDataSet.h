#pragma once

#include <string>

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// A rule for where a play resumes: in `sceneName`, when the saved integer "placeID|valueID" is above zero.
struct StartSceneDataSet {
    std::string placeID;
    std::string valueID;
    std::string sceneName;

    ENGINE_RECORD(placeID, valueID, sceneName)
};

}  // namespace Kelvara::tolvane
