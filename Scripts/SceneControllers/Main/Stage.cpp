/*
 * Runs a stage from enable to disable. Enabling starts the music and hides the tap objects; then,
 * if a GameSystem exists, it sets up the item pickers, an optional movie and the entrance. A movie
 * stage continues in onMovieFinish, which either moves to the next stage two frames later or sends
 * an event to a script.
 */
#include "Scripts/SceneControllers/Main/Stage.h"

#include "Engine/Script/Script.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Parrts/Entrance.h"
#include "Scripts/UI/Base/InStageUIBase.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Menus/UIAchievement.h"
#include "Scripts/UI/Overlays/MoviePlayer.h"
#include "Scripts/UI/Overlays/StageInvisibler.h"
#include "Scripts/UI/Overlays/UIStageName.h"
#include "Scripts/Utils/BGMManager.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(Stage);

void Stage::describe(engine::Fields<Stage>& fields) {
    ENGINE_FIELDS(fields, isFPMode, isPosterboard, bgmName, bgmFadeinTime, currentBGMFadeoutTime, depthMax,
                  playerScaleBase, playerScaleMin, playerScaleMax, enterExitPoints, stageName, itemPickers,
                  onStageExit);
    ENGINE_FIELDS(fields, isMovieMode, isMovieSkipEnabled, moviePrefab, nextStageName, enterExitIndex, nextScript,
                  nextEventName);
}

void Stage::onEnable() {
    // Set before init, so that code called from there already finds this stage.
    instance = this;
    init();
}

void Stage::onDisable() {
    instance = nullptr;
    if (MessageTextBox::instance) MessageTextBox::instance->doClose();
    // Listeners run when instance is already null, so they can't reach the stage through it.
    if (GameSystem::instance) onStageExit.raise();
}

void Stage::init() {
    if (BGMManager::instance) BGMManager::instance->doPlay(bgmName, bgmFadeinTime, currentBGMFadeoutTime);
    setAllInStageUIDeactive();
    // The steps below depend on the hub; without one, a stage stops after the music and the tap
    // objects.
    if (!GameSystem::instance) return;
    ItemPickerDataSet::init(itemPickers);
    if (isMovieMode && MoviePlayer::instance) playMovie();
    if (!enterExitPoints.empty()) enterBy(GameSystem::instance->enterExitIndex);
    if (isPosterboard) notePosterboard();
}

void Stage::setAllInStageUIDeactive() {
    for (const auto& tapObject : object().getAllInChildren<InStageUIBase>())
        if (!tapObject->object().name.ends_with("_forceSelect")) tapObject->object().setActive(false);
}

void Stage::enterBy(int entranceIndex) {
    // With three entrances, -1 and 3 both end up at 0. The hub's index is corrected too, so that
    // later readers see the entrance really used.
    if (entranceIndex < 0 || entranceIndex >= std::ssize(enterExitPoints)) {
        engine::logError("{} has no entrance {}; using entrance 0", label(), entranceIndex);
        GameSystem::instance->enterExitIndex = entranceIndex = 0;
    }
    enterExitPoints[entranceIndex]->doEnter().forget();
}

void Stage::notePosterboard() {
    if (!addOnce(currentPlay().posterboradUsed, GameSystem::instance->currentStageName)) return;
    if (UIAchievement::instance) UIAchievement::instance->onUpdatePosterBoradPlace();
}

void Stage::onInStage() { UIStageName::doDisp(stageName); }

void Stage::playMovie() {
    MoviePlayer::instance->isSkipButtonEnabled = isMovieSkipEnabled;
    StageInvisibler::setVisible(true, false);
    // Subscribed before doPlay, so that even a movie that ends at once is heard.
    movieFinished = MoviePlayer::instance->m_onFinish.subscribe(this, &Stage::onMovieFinish);
    MoviePlayer::instance->doPlay(moviePrefab);
}

void Stage::onMovieFinish() {
    movieFinished = {};
    StageInvisibler::setVisible(false, true);
    // The next stage takes precedence: if both it and a script event are set, the script is not
    // told.
    if (!nextStageName.empty())
        onNextMoveStage().forget();
    else if (nextScript && !nextEventName.empty())
        nextScript->send(nextEventName);
}

/// The two frames give the hub time to notice a death that the movie caused.
engine::Task<> Stage::onNextMoveStage() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    // The hub is looked up again because it may have gone during the two frames.
    if (GameSystem::instance && !currentPlay().checkDead()) GameSystem::moveStage(nextStageName, enterExitIndex);
}

}  // namespace Kelvara::tolvane
