#include "Scripts/Actions/GameAction.h"

#include "Engine/Scene/Scenes.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {

PlayDataSet& currentPlay() { return GameSystem::instance->playData; }

std::string defaultPlaceID(const engine::Action& action) { return action.owner().scene().name; }

std::string variableKey(const engine::StringVar& placeID, std::string_view name) {
    return fmt::format("{}|{}", placeID.value(), name);
}

}  // namespace Kelvara::tolvane
