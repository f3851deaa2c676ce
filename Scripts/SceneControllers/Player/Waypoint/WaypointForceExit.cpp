/*
 * Passes both fields to the game system's change of stage just as they stand; nothing is checked
 * or waited for here.
 */
#include "Scripts/SceneControllers/Player/Waypoint/WaypointForceExit.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(WaypointForceExit);

void WaypointForceExit::describe(engine::Fields<WaypointForceExit>& fields) {
    ENGINE_FIELDS(fields, nextStageName, enterExitIndex);
}

void WaypointForceExit::doMoveStage() { GameSystem::moveStage(nextStageName, enterExitIndex); }

}  // namespace Kelvara::tolvane
