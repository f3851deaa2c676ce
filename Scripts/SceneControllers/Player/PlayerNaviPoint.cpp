/*
 * Switches the tap objects below a stop, and handles the cart's arrival by showing them and then
 * reporting the stop to the map under the current stage's name.
 */
#include "Scripts/SceneControllers/Player/PlayerNaviPoint.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/InStageUIBase.h"
#include "Scripts/UI/Menus/UIMapView.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PlayerNaviPoint);

void PlayerNaviPoint::describe(engine::Fields<PlayerNaviPoint>& fields) {
    ENGINE_FIELDS(fields, areaUnlockID, setAchievementID);
    ENGINE_OPERATIONS(fields, setNaviButtonActive);
}

void PlayerNaviPoint::setNaviButtonActive(bool isActive) {
    // Inactive objects must be searched too, or those hidden at the start of a drive would not be
    // found again.
    for (const auto& button : object().getAllInChildren<InStageUIBase>(engine::Search::includeInactive))
        if (button) button->object().setActive(isActive);
}

void PlayerNaviPoint::welcome() {
    setNaviButtonActive(true);
    if (UIMapView::instance && GameSystem::instance)
        UIMapView::instance->updatePoint(GameSystem::instance->currentStageName, *this);
}

}  // namespace Kelvara::tolvane
