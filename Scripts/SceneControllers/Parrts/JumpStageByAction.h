#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// A change of stage for an event of the scene to set off.
class JumpStageByAction final : public engine::Component {
public:
    static void describe(engine::Fields<JumpStageByAction>& fields);

    std::string stageName;
    int enterExitIndex = 0;

    void doJump();
};

}  // namespace Kelvara::tolvane
