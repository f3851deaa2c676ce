/*
 * Pairs what a panel takes on opening with what it gives back on closing: the gamepad listener,
 * the navigation hold, the cover and the stage exit subscription. The holds and covers are
 * optional guards, so resetting one that is empty does nothing.
 */
#include "Scripts/UI/Base/UIPanelBase.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

void UIPanelBase::describe(engine::Fields<UIPanelBase>& fields) { ENGINE_FIELDS(fields, canvasGroup); }

void UIPanelBase::openFrame(int navigationLevel) {
    showFrame(true);
    // The exchange yields the state before this call, so the listener is added only on the step
    // from closed to open.
    if (!std::exchange(isOpen, true)) InputController::addListenerGamePadButtonNo(this, &UIPanelBase::onGamePadNo);
    // A hold from an earlier opening is destroyed before the new one is made. With the level none,
    // an earlier hold stays as it is.
    if (navigationLevel != NavigationLevel::none) navigationHold.emplace(navigationLevel);
}

void UIPanelBase::closeFrame() {
    navigationHold.reset();
    coverRequest.reset();
    stageExit = {};
    InputController::removeListenerGamePadButtonNo(this, &UIPanelBase::onGamePadNo);
    isOpen = false;
    showFrame(false);
}

void UIPanelBase::coverWhileOpen() { coverRequest.emplace(instanceId()); }

void UIPanelBase::onStageExitCall(std::function<void()> close) {
    if (GameSystem::instance) stageExit = GameSystem::instance->m_onStageExit.subscribe(this, std::move(close));
}

engine::Ref<engine::CanvasGroup> UIPanelBase::group() const {
    return canvasGroup ? canvasGroup : get<engine::CanvasGroup>();
}

bool UIPanelBase::isReachable(const engine::Ref<engine::Button>& button) const {
    // A null button counts as out of reach; for any other, the panel must sit under a canvas.
    return button && CommonHelper::checkUIButtonActive(*object().getInParents<engine::Canvas>(), *button);
}

void UIPanelBase::showFrame(bool isShown) { group()->setShown(isShown); }

}  // namespace Kelvara::tolvane
