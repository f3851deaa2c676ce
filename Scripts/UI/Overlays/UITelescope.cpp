/*
 * Opens and closes the telescope view and moves its picture with the right stick. Opening hooks up
 * the back button and the gamepad's No, then starts a loop that shifts the picture at each fixed
 * step. Closing undoes all of this. Both back inputs end in m_onBack, so the opener has to listen
 * there and call close.
 */
#include "Scripts/UI/Overlays/UITelescope.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UITelescope);

void UITelescope::describe(engine::Fields<UITelescope>& fields) { ENGINE_FIELDS(fields, backButton, stickMoveSpeed); }

void UITelescope::open(bool isReset) {
    if (!isOpen) InputController::addListenerGamePadButtonNo(this, &UITelescope::onGamePadNo);
    init(isReset);
    get<engine::CanvasGroup>()->setShown(true);
    updateLoop().forget();
    isOpen = true;
}

void UITelescope::close(bool isReset) {
    InputController::removeListenerGamePadButtonNo(this, &UITelescope::onGamePadNo);
    isOpen = isUpdateLoop = false;
    // Ends the old loop's wait. With the flag alone, reopening before the next fixed step would
    // set it true again and leave two loops moving the picture.
    whileOpen.renew();
    if (isReset) doReset();
    backButton->onClick.clear();
    get<engine::CanvasGroup>()->setShown(false);
}

void UITelescope::init(bool isReset) {
    if (isReset) doReset();
    setActiveBackButton(true);
    // open sets isOpen last, so opening an open view adds no second listener.
    if (!isOpen) backButton->onClick.listen(this, &UITelescope::doBack);
}

void UITelescope::doReset() {
    picture().setLocalPosition({});
    // Otherwise the speed left from a drag would carry the centred picture away.
    get<engine::ScrollView>()->velocity = {};
    m_onBack.clear();
}

void UITelescope::onGamePadNo() {
    if (CommonHelper::checkUIButtonActive(*object().getInParents<engine::Canvas>(), *backButton)) doBack();
}

void UITelescope::setActiveBackButton(bool isActive) { backButton->object().setActive(isActive); }

engine::Task<> UITelescope::updateLoop() {
    if (std::exchange(isUpdateLoop, true)) co_return;
    while (isUpdateLoop) {
        co_await engine::nextFixedStep(whileOpen.token());
        const engine::Vec2 step = InputController::getRightStickValue() * engine::Time::fixedDelta * stickMoveSpeed;
        picture().offset += engine::Vec3(step, 0);
    }
}

engine::Object& UITelescope::picture() const { return get<engine::ScrollView>()->content->object(); }

}  // namespace Kelvara::tolvane
