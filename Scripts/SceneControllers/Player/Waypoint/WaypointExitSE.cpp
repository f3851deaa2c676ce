/*
 * Queues the clip with the game system instead of playing it; each further call queues it again,
 * and without a game system it is dropped.
 */
#include "Scripts/SceneControllers/Player/Waypoint/WaypointExitSE.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(WaypointExitSE);

void WaypointExitSE::describe(engine::Fields<WaypointExitSE>& fields) {
    ENGINE_FIELDS(fields, exitSE);
    fields.shorthand("exitSE");
}

void WaypointExitSE::setExitSE() {
    if (GameSystem::instance) GameSystem::instance->stageExitPlaySERequests.push_back(exitSE);
}

}  // namespace Kelvara::tolvane
