/*
 * Measures the distance to the player in the late update and ends the run when it is below
 * deadRadius; exactly at the radius nothing happens.
 */
#include "Scripts/SceneControllers/Parrts/PressMachine.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Player/Player.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PressMachine);

void PressMachine::describe(engine::Fields<PressMachine>& fields) { ENGINE_FIELDS(fields, deadRadius); }

void PressMachine::onLateUpdate() {
    if (!isCheckLoop || !GameSystem::instance || !Player::instance) return;
    if (glm::distance(object().position(), Player::instance->object().position()) >= deadRadius) return;
    // Cleared before the call, so later frames do not report the same death again.
    isCheckLoop = false;
    GameSystem::instance->doDeadByPressMachine();
}

}  // namespace Kelvara::tolvane
