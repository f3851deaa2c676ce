/*
 * Passes a chosen message on to the game-over screen. The choice is kept in static strings because
 * it is made before this component is enabled, so setMessage() has to be called before the stage
 * starts.
 */
#include "Scripts/SceneControllers/Special/SceneController_gameover.h"

#include "Engine/Core/ProcessWide.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Menus/UIGameOver.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SceneController_gameover);

std::string SceneController_gameover::messagePlaceID;
std::string SceneController_gameover::messageID;

namespace {

const engine::ProcessWide processWide(SceneController_gameover::messagePlaceID, SceneController_gameover::messageID);

}  // namespace

void SceneController_gameover::setMessage(std::string placeID, std::string textID) {
    messagePlaceID = std::move(placeID);
    messageID = std::move(textID);
}

void SceneController_gameover::onEnable() {
    GameSystem::openUIPanel(UIPanelNames::None);
    // The panels are closed even if there is no screen to open.
    if (!GameSystem::instance || !UIGameOver::instance) return;
    // The text is handed over before the screen opens, so it doesn't open with an earlier message.
    UIGameOver::instance->setInfo(messagePlaceID, messageID);
    UIGameOver::instance->doOpen();
}

}  // namespace Kelvara::tolvane
