/*
 * Takes an action's default place ID from the scene its owner is in.
 */
#include "Scripts/Actions/GameAction.h"

#include "Engine/Scene/Scenes.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {

std::string defaultPlaceID(const engine::Action& action) { return action.owner().scene().name; }

}  // namespace Kelvara::tolvane
