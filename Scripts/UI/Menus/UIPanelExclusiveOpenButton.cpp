/*
 * Passes each click on its button to GameSystem, and decides between opening and closing from the
 * panel's state at that moment, so nothing here has to be kept in step.
 */
#include "Scripts/UI/Menus/UIPanelExclusiveOpenButton.h"

#include "Engine/UI/Button.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIPanelExclusiveOpenButton);

void UIPanelExclusiveOpenButton::describe(engine::Fields<UIPanelExclusiveOpenButton>& fields) {
    ENGINE_FIELDS(fields, isOpenToggle, targetPanel);
}

void UIPanelExclusiveOpenButton::init() {
    get<engine::Button>()->onClick.listen(this, &UIPanelExclusiveOpenButton::openPanel);
}

void UIPanelExclusiveOpenButton::openPanel() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    // Without isOpenToggle the state isn't asked, and a press on an open panel requests the same
    // panel again.
    const bool isClosing = isOpenToggle && GameSystem::checkUIPanelOpened(targetPanel);
    GameSystem::openUIPanel(isClosing ? UIPanelNames::None : targetPanel);
}

}  // namespace Kelvara::tolvane
