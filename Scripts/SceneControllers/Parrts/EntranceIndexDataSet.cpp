/*
 * Compares a record's index with the one the hub holds; without a hub no record matches.
 */
#include "Scripts/SceneControllers/Parrts/EntranceIndexDataSet.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {

bool EntranceIndexDataSet::isCurrentEntrance() const {
    return GameSystem::instance && GameSystem::instance->enterExitIndex == enterIndex;
}

}  // namespace Kelvara::tolvane
