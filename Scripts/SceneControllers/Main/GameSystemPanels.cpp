/*
 * Decides which menu panel is open, takes the gamepad to the panels, and silences the rest of the
 * interface while a window needs it. Panels are reached through their plugs in `MenuPanels`, so
 * one can replace another without either knowing of it. The shoulder buttons move the virtual
 * mouse between the side buttons, while select and start toggle a panel directly. A covered side
 * panel blocks these buttons and Escape, but `openUIPanel` itself does not ask about the cover.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/VirtualMouseManager.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/MenuPanels.h"
#include "Scripts/UI/Fishing/UIFishing.h"
#include "Scripts/UI/Menus/UIPanelExclusiveOpenButton.h"
#include "Scripts/UI/Overlays/SidePanelCover.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

void GameSystem::openUIPanel(UIPanelNames panel) {
    auto& panels = engine::service<MenuPanels>().panels;
    const bool isOpening = panel != UIPanelNames::None;
    // Indexing makes an empty plug for a panel that never plugged in, and its null owner marks it
    // as missing. Returning before the loop leaves the present panel open when the wanted one
    // cannot be.
    if (isOpening && (!panels[panel].owner || checkUIPanelOpened(panel))) return;
    // The wanted panel is known to be closed here, so the loop can only close others.
    for (const auto& [name, other] : panels)
        if (checkUIPanelOpened(name)) other.close();
    if (isOpening) panels[panel].open();
}

bool GameSystem::checkUIPanelOpened(UIPanelNames panel) {
    const auto& plug = engine::service<MenuPanels>().panels[panel];
    // The owner must be tested first. The plug's functions hold a plain pointer to the panel,
    // which dangles once the panel is destroyed, and an empty plug has no function to call.
    return plug.owner && plug.isOpen();
}

void GameSystem::escToOpenGameMenu() {
    const bool isForMenu = engine::input().button(engine::Key::Escape).isDown() && !InputHelper::isBackKeyHeld();
    // Holding the key down is harmless, since `openUIPanel` ignores a panel that is already open.
    if (isForMenu && !SidePanelCover::getSidePanelCovered()) openUIPanel(UIPanelNames::GameMenu);
}

// Each listener added here needs its counterpart in `removeButtonEvents`, which runs when the hub
// is destroyed.
void GameSystem::addButtonEvents() {
    InputController::addListenerGamePadButtonLeftShoulder(this, &GameSystem::onLeftSidePanelSelectNext);
    InputController::addListenerGamePadButtonRightShoulder(this, &GameSystem::onRightSidePanelSelectNext);
    InputController::addListenerGamePadButtonSelect(this, &GameSystem::onGamepadSelect);
    InputController::addListenerGamePadButtonStart(this, &GameSystem::onGamepadStart);
}

void GameSystem::removeButtonEvents() {
    InputController::removeListenerGamePadButtonLeftShoulder(this);
    InputController::removeListenerGamePadButtonRightShoulder(this);
    InputController::removeListenerGamePadButtonSelect(this);
    InputController::removeListenerGamePadButtonStart(this);
}

void GameSystem::togglePanel(UIPanelNames panel) {
    if (SidePanelCover::getSidePanelCovered()) return SoundLibrary::doPlay(SoundLibrary::btn_cancel);
    const bool isOpen = checkUIPanelOpened(panel);
    // Fishing only forbids opening. A panel that is already open can still be closed.
    if (!isOpen && UIFishing::instance && UIFishing::instance->isOpen)
        return SoundLibrary::doPlay(SoundLibrary::btn_cancel);
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    openUIPanel(isOpen ? UIPanelNames::None : panel);
}

UIPanelNames GameSystem::panelUnderPointer() const {
    if (!VirtualMouseManager::instance) return UIPanelNames::None;
    engine::Ref<engine::Object> element;
    CommonHelper::PointerIsOverUI(*uiRootCanvasGroup->object().getInParents<engine::Canvas>(),
                                  VirtualMouseManager::instance->getPosition(), element);
    // An element without an opener counts as no panel, which sends either shoulder button to its
    // default target.
    const auto* opener = element ? element->peek<UIPanelExclusiveOpenButton>() : nullptr;
    return opener ? opener->targetPanel : UIPanelNames::None;
}

// Goes round from status to tool to map and back to status. From anywhere else it begins at
// status.
void GameSystem::leftSelectSidepanelButtonNext(UIPanelNames current) {
    switch (current) {
        case UIPanelNames::Status: return setVirtualMousePos(toolButton);
        case UIPanelNames::Tool: return setVirtualMousePos(mapButton);
        default: return setVirtualMousePos(statusButton);
    }
}

// Alternates between the log and the game menu, beginning at the log.
void GameSystem::rightSelectSidepanelButtonNext(UIPanelNames current) {
    setVirtualMousePos(current == UIPanelNames::MessageMemory ? gamemenuButton : logButton);
}

void GameSystem::setVirtualMousePos(const engine::Ref<engine::Button>& button) {
    if (VirtualMouseManager::instance && !SidePanelCover::getSidePanelCovered())
        VirtualMouseManager::instance->moveOnto(button->box());
}

void GameSystem::setRootInteractable(bool interactable) { uiRootCanvasGroup->interactable = interactable; }

void GameSystem::setOpenChaildWindow(const engine::Ref<engine::CanvasGroup>& chaildWindow, bool isOpen) {
    setRootInteractable(!isOpen);
    CommonHelper::setCanvasGroupSettings(chaildWindow, isOpen, isOpen);
}

void GameSystem::setForceChaildWindow(const engine::Ref<engine::CanvasGroup>& chaildWindow, bool isForce) {
    setRootInteractable(!isForce);
    // Lets a window that lies inside the root respond although the root has just been switched
    // off.
    chaildWindow->ignoreParentGroups = isForce;
}

void GameSystem::setForceActiveOtherUI(const engine::Ref<engine::Object>& disabler, bool isActive) {
    if (!disabler->parent()) return;
    // The siblings are gathered before one is switched, because switching can run code that
    // changes the parent's children. One that is gone by its turn is skipped.
    std::vector<engine::Ref<engine::Object>> siblings;
    for (const auto& child : disabler->parent()->children())
        if (disabler != child.get()) siblings.emplace_back(child.get());
    for (const auto& sibling : siblings)
        if (sibling) sibling->setActive(isActive);
}

}  // namespace Kelvara::tolvane
