#pragma once

#include "Scripts/UI/Base/InStageUIBase.h"

namespace Kelvara::tolvane {

/// A tap object that may lead to another stage.
class InStageUIWithWaypointBase : public InStageUIBase {
public:
    static void describe(engine::Fields<InStageUIWithWaypointBase>& fields);

    bool isForceFPJump = false;  ///< The stage changes at once, without a drive.
    std::string nextStageName;   ///< Empty to stay in this stage.
    int enterExitIndex = 0;

    void OnMoved();
};

}  // namespace Kelvara::tolvane
