/*
 * Decides at each entrance whether the ship is visible, from two stored dock numbers: the hub's,
 * written at every landing, and the play's, written only at home docks.
 */
#include "Scripts/SceneControllers/Special/SceneController_ShipDock.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SceneController_ShipDock);

void SceneController_ShipDock::describe(engine::Fields<SceneController_ShipDock>& fields) {
    ENGINE_FIELDS(fields, isHomeDock, dockNumber, ship, saveKey, saveKey_work);
    ENGINE_OPERATIONS(fields, onEnter);
}

void SceneController_ShipDock::onEnter(bool isPier) {
    // Mooring comes first, so that the check below already finds the ship here.
    if (isPier) moor();
    ship->setActive(isMoored());
}

void SceneController_ShipDock::moor() const {
    if (isHomeDock) currentPlay().saveScriptVal(saveKey, dockNumber);
    PlayDataSet::saveScriptSystemWorkVal(saveKey_work, dockNumber);
}

bool SceneController_ShipDock::isMoored() const {
    constexpr int notSailedYet = -1;
    const int lastDock = PlayDataSet::loadScriptSystemWorkVal(saveKey_work, notSailedYet);
    if (lastDock == dockNumber) return true;
    // The hub's number outranks the save. After sailing from home dock 0 to dock 5, which is no
    // home dock, the save still says 0, but dock 0 must stay empty.
    if (isHomeDock && lastDock != notSailedYet) return false;
    return currentPlay().loadScriptVal(saveKey, 0) == dockNumber;
}

}  // namespace Kelvara::tolvane
