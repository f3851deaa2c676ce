/*
 * Gives a tap object a destination that is set as data, and hands the stage name and entry index
 * to the game system when OnMoved is called.
 */
#include "Scripts/UI/Base/InStageUIWithWaypointBase.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {

void InStageUIWithWaypointBase::describe(engine::Fields<InStageUIWithWaypointBase>& fields) {
    fields.inherit<InStageUIBase>();
    ENGINE_FIELDS(fields, isForceFPJump, nextStageName, enterExitIndex);
}

void InStageUIWithWaypointBase::OnMoved() { GameSystem::moveStage(nextStageName, enterExitIndex); }

}  // namespace Kelvara::tolvane
