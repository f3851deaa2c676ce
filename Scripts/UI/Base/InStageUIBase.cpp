/*
 * Keeps a tap object's screen position and its entry in the navigation overlay in step with
 * whether it is enabled and shown. Enabling works out the position and asks for an entry, and
 * disabling undoes both. The entry is made a frame later, and isNaviReq marks a request that is
 * still waiting, so that removal can cancel it.
 */
#include "Scripts/UI/Base/InStageUIBase.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Canvas.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/UI/Overlays/NaviButtonForUINavigation.h"

namespace Kelvara::tolvane {

void InStageUIBase::describe(engine::Fields<InStageUIBase>& fields) { ENGINE_OPERATIONS(fields, setUIInactive); }

void InStageUIBase::onEnable() {
    if (const auto animation = get<engine::TweenAnimation>()) animation->restart();
    mathScreenPosition();
    addNaviRequest();
}

void InStageUIBase::onDisable() {
    clearScreenPosition();
    if (const auto animation = get<engine::TweenAnimation>()) animation->pause();
    removeNavi();
}

void InStageUIBase::setUIInactive(bool isInactive) {
    _isUIInactive = isInactive;
    if (const auto renderer = get<engine::SpriteRenderer>()) renderer->setEnabled(!isInactive);
    for (const auto& collider : object().getAll<engine::Collider>()) collider->setEnabled(!isInactive);
    if (isInactive)
        removeNavi();
    else
        addNaviRequest();
}

void InStageUIBase::mathScreenPosition() {
    const auto camera = CameraController::getCamera();
    if (!camera) return clearScreenPosition();
    // The viewport runs from 0 to 1 with y up, so the point (0.75, 0.25) becomes (0.5, -0.5) here
    // and (0.5, 0.5) once y is turned over.
    const engine::Vec2 centred = camera->worldToViewport(object().position()) * 2.0F - 1.0F;
    screenPos = {centred.x, -centred.y};
}

void InStageUIBase::addNaviRequest() {
    if (NaviButtonForUINavigation::instance && object().getInParents<engine::Canvas>())
        isUIButton = true;
    else if (isRunning())
        willNaviRequest().forget();
}

engine::Task<> InStageUIBase::willNaviRequest() {
    isNaviReq = true;
    co_await engine::nextFrame();
    const auto& overlay = NaviButtonForUINavigation::instance;
    // A removal during the wait has cleared the flag. If two requests wait for the same frame, the
    // first clears it and the second does nothing.
    if (!std::exchange(isNaviReq, false) || !overlay) co_return;
    overlay->removeNavi(_uiNaviHandle);  // Asking twice must not leave the first button behind.
    _uiNaviHandle = overlay->addNavi(*this);
}

void InStageUIBase::removeNavi() {
    // A request that is still waiting has no handle to remove yet, so clearing the flag is what
    // stops it.
    isNaviReq = false;
    if (!isUIButton && NaviButtonForUINavigation::instance)
        NaviButtonForUINavigation::instance->removeNavi(_uiNaviHandle);
}

}  // namespace Kelvara::tolvane
