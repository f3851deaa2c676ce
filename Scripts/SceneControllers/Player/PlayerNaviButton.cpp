/*
 * Answers a tap in one of two ways: it calls OnMoved at once if isForceFPJump or the stage's
 * isFPMode is set, and otherwise sends the cart along `points` and calls OnMoved on arrival. The
 * map is told and the exit sound queued at the tap, without waiting for the cart.
 */
#include "Scripts/SceneControllers/Player/PlayerNaviButton.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"
#include "Scripts/SceneControllers/Player/Player.h"
#include "Scripts/SceneControllers/Player/PlayerNaviPoint.h"
#include "Scripts/SceneControllers/Player/Waypoints.h"
#include "Scripts/UI/Menus/UIMapView.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PlayerNaviButton);

void PlayerNaviButton::describe(engine::Fields<PlayerNaviButton>& fields) {
    fields.inherit<InStageUIWithWaypointBase>();
    ENGINE_FIELDS(fields, points, exitSE);
}

void PlayerNaviButton::OnPointerUpAsButton() {
    if (!Stage::instance) return;
    if (isForceFPJump || Stage::instance->isFPMode)
        OnMoved();
    else if (Player::instance)
        drive();
    if (UIMapView::instance) UIMapView::instance->onStartMove();
    if (exitSE && GameSystem::instance) GameSystem::instance->stageExitPlaySERequests.push_back(exitSE);
}

void PlayerNaviButton::drive() {
    if (const auto stop = object().getInParents<PlayerNaviPoint>()) stop->setNaviButtonActive(false);
    // The drive outlasts this call. The reference turns null if the button is destroyed on the
    // way, and the callback then does nothing.
    Player::instance->moveTo(points, false, [self = engine::Ref(this)] {
        if (self) self->OnMoved();
    });
}

}  // namespace Kelvara::tolvane
