#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// An author's notes on a path. The game does not read them.
class PathConfig final : public engine::Component {
public:
    static void describe(engine::Fields<PathConfig>& fields);

    float scaleFrom = 1;
    float scaleTo = 1;
    float speedAmp = 1;
};

}  // namespace Kelvara::tolvane
