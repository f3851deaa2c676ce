/*
 * Runs the game over screen, which is shown through its canvas group and left by one button to the
 * title.
 */
#include "Scripts/UI/Menus/UIGameOver.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/NavigationLevel.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Overlays/NaviButtonForUINavigation.h"
#include "Scripts/UI/Overlays/SidePanelCover.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIGameOver);

void UIGameOver::describe(engine::Fields<UIGameOver>& fields) { ENGINE_FIELDS(fields, endButton, info); }

void UIGameOver::onEnable() { endButton->onClick.listen(this, &UIGameOver::onEndButton); }

// Pairs with `onEnable`: without it, enabling the screen again would add a second listener and run
// the exit twice for one click. It removes other listeners of this button as well.
void UIGameOver::onDisable() { endButton->onClick.clear(); }

void UIGameOver::setInfo(std::string_view placeID, std::string_view messageID) {
    info->show(scenarioTexts().getLabelTexts(placeID, messageID));
}

void UIGameOver::doOpen() {
    // Menu navigation is switched off before the screen appears.
    NaviButtonForUINavigation::setNavigationDeactive(NavigationLevel::menu);
    get<engine::CanvasGroup>()->setShown(true);
}

void UIGameOver::doExitGame() {
    // Closes whatever panel is open before the cover goes up and the title loads.
    GameSystem::openUIPanel(UIPanelNames::None);
    SidePanelCover::setCover(true, instanceId());
    loadTitle();
}

void UIGameOver::loadTitle() { engine::scenes().load("title"); }

}  // namespace Kelvara::tolvane
