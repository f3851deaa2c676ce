/*
 * Brings the player into a stage in one of two ways: it welcomes them at a navigation point, or
 * places the cart and sends it along the points. Both ways make the stage visible first. The two
 * events need a GameSystem, but the entrance itself runs without one.
 */
#include "Scripts/SceneControllers/Parrts/Entrance.h"

#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Player/Player.h"
#include "Scripts/SceneControllers/Player/PlayerNaviPoint.h"
#include "Scripts/SceneControllers/Player/Waypoints.h"
#include "Scripts/UI/Overlays/StageInvisibler.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(Entrance);

void Entrance::describe(engine::Fields<Entrance>& fields) {
    ENGINE_FIELDS(fields, points, naviPointForFPMode, sePrefab, enterSE, exitSE, m_onWillEnter, m_onEnter);
}

void Entrance::onRead(const engine::Json& values) {
    // One of the two is enough. With both set, doEnter takes the navigation point and leaves the
    // points unused.
    if (!points && !naviPointForFPMode)
        values.fail("an Entrance needs points to drive in along, or naviPointForFPMode");
}

engine::Task<> Entrance::doEnter() {
    if (GameSystem::instance) m_onWillEnter.raise();
    if (naviPointForFPMode) {
        StageInvisibler::setVisible(true, false);
        naviPointForFPMode->welcome();
    } else {
        // The stage is not uncovered until the player is ready to be placed.
        co_await engine::waitUntil([] { return Player::instance && Player::instance->initialized; });
        StageInvisibler::setVisible(true, false);
        Player::instance->setForcePosition(object().localPosition());
        Player::instance->moveTo(points, true);
    }
    if (sePrefab) playSounds();
    if (GameSystem::instance) m_onEnter.raise();
}

void Entrance::playSounds() {
    CommonHelper::audioPlayAndDestroy(sePrefab, enterSE).forget();
    // Only queued here. Without sePrefab doEnter skips this method, so no exit sound is queued
    // either.
    if (exitSE && GameSystem::instance) GameSystem::instance->stageExitPlaySERequests.push_back(exitSE);
}

}  // namespace Kelvara::tolvane
