/*
 * Connects the game menu's buttons to the other panels and to the way out. Panels are opened
 * through `GameSystem`, which reaches this menu by the open and close functions plugged in on
 * waking. Leaving runs in a fixed order: close the panels, save, cover the screen, load the title.
 */
#include "Scripts/UI/Menus/UIGameMenu.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/MenuPanels.h"
#include "Scripts/UI/Overlays/SidePanelCover.h"
#include "Scripts/UI/Overlays/UISaveNotice.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

void clickThrough(UIPanelNames panel) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    GameSystem::openUIPanel(panel);
}

}  // namespace

ENGINE_COMPONENT(UIGameMenu);

void UIGameMenu::describe(engine::Fields<UIGameMenu>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, backButton, achieveButton, memoryButton, optionButton, exitButton, closeButton);
}

void UIGameMenu::onWake() {
    instance = this;
    MenuPanels::plugIn(UIPanelNames::GameMenu, this, &UIGameMenu::open, &UIGameMenu::close);
    init();
}

void UIGameMenu::init() {
    // The back button and the gamepad share `onCloseButton`, which plays a click; `closeButton`
    // closes without that sound.
    backButton->onClick.listen(this, &UIGameMenu::onCloseButton);
    achieveButton->onClick.listen(this, &UIGameMenu::openAchievePanel);
    memoryButton->onClick.listen(this, &UIGameMenu::openMessageMemoryPanel);
    optionButton->onClick.listen(this, &UIGameMenu::openOptionPanel);
    exitButton->onClick.listen(this, &UIGameMenu::gameExit);
    closeButton->onClick.listen(this, &UIGameMenu::close);
}

void UIGameMenu::onCloseButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    close();
}

void UIGameMenu::openAchievePanel() { clickThrough(UIPanelNames::Achieve); }

void UIGameMenu::openMessageMemoryPanel() { clickThrough(UIPanelNames::MessageMemory); }

void UIGameMenu::openOptionPanel() { clickThrough(UIPanelNames::Option); }

void UIGameMenu::gameExit() {
    if (!GameSystem::instance || GameSystem::instance->isStageLoading) return;
    // Comes before the save, so the notice about a failed save isn't opened together with the
    // menu.
    GameSystem::openUIPanel(UIPanelNames::None);
    if (!GateKeeper::saveNow()) {  // Leaving now would lose the play since the last save.
        if (UISaveNotice::instance) UISaveNotice::instance->open();
        return;
    }
    SidePanelCover::setCover(true, instanceId());  // Only now, so that a save that fails leaves the game playable.
    loadTitle();
}

void UIGameMenu::loadTitle() {
    // `std::exchange` returns the old flag, so the first call loads the title and repeated ones do
    // nothing. The flag isn't reset, since the menu is being left for good.
    if (!std::exchange(isLoading, true)) engine::scenes().load("title");
}

}  // namespace Kelvara::tolvane
