/*
 * Runs the input hub's life and frame: waking publishes the instance and binds the actions,
 * starting builds the button table, and an update that finds a canvas follows the buttons, then
 * navigation, then taps. The static functions answer from state held by InputHelper and the
 * binding structs.
 */
#include "Scripts/Input/InputController.h"

#include "Scripts/Input/InputBindings.h"
#include "Scripts/UI/Overlays/SidePanelCover.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(InputController);

const engine::ProcessWide InputController::processWide(initialized, isUserControllEnabled, touches);

void InputController::describe(engine::Fields<InputController>& fields) { ENGINE_FIELDS(fields, vibrationSettings); }

void InputController::onWake() {
    instance = this;
    object().keepAcrossLoads();
    bindInterfaceActions();
}

void InputController::onStart() {
    InputHelper::init();
    vibrationSettings.init();
    // Set last, since init empties the button table and would drop a listener added before it.
    initialized = true;
}

void InputController::onUpdate() {
    canvas = InputHelper::getCurrentCanvas();
    if (!canvas) return;
    InputHelper::updateGamepadButtons();
    if (!isNavigationDisabled()) updateNavigation();
    // Comes last so that the virtual mouse is read after a navigation step may have moved it.
    updateTaps();
}

void InputController::changeBlockClickOrSubmit(bool isBlockClick) {
    // Opposite values leave exactly one of click and submit open, and both are set before
    // listeners hear of the change.
    ClickBindingWithBlock::isBlock = isBlockClick;
    SubmitBindingWithBlock::isBlock = !isBlockClick;
    m_onChangeBlockClickOrSubmit.raise(isBlockClick);
    SidePanelCover::setDPadSelectorMode(!isBlockClick);
}

bool InputController::checkBlockClickOrSubmit() { return ClickBindingWithBlock::isBlock; }

bool InputController::isOn(Button button) {
    const ButtonStatusDataset* status = InputHelper::getGamePadButtonStatus(button);
    return status != nullptr && status->isOn;
}

ButtonStatusDataset* InputController::getGamePadPrevPageStatus() {
    return InputHelper::getGamePadButtonStatus(Button::LeftShoulder);
}

ButtonStatusDataset* InputController::getGamePadNextPageStatus() {
    return InputHelper::getGamePadButtonStatus(Button::RightShoulder);
}

void InputController::gamepadVibration(std::string name, float amp, bool isLoop) {
    if (instance) GamepadVibration::doVibration(instance, std::move(name), amp, isLoop).forget();
}

}  // namespace Kelvara::tolvane
