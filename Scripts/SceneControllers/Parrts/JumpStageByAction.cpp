/*
 * Hands its stage name and entrance index to GameSystem when a scene event calls doJump; both come
 * from the scene's data.
 */
#include "Scripts/SceneControllers/Parrts/JumpStageByAction.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(JumpStageByAction);

void JumpStageByAction::describe(engine::Fields<JumpStageByAction>& fields) {
    ENGINE_FIELDS(fields, stageName, enterExitIndex);
    ENGINE_OPERATIONS(fields, doJump);
}

void JumpStageByAction::doJump() { GameSystem::moveStage(stageName, enterExitIndex); }

}  // namespace Kelvara::tolvane
