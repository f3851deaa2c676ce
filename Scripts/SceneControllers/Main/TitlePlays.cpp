// How the title chooses a play and starts it.

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/SceneControllers/Main/SceneChain.h"
#include "Scripts/SceneControllers/Main/Title.h"
#include "Scripts/UI/Overlays/UIWaitCover.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

// Both are counted from the running scene: if the title had build index 1, a new game would load 2
// and a continued or slot play 4.
constexpr int stepsToIntro = 1;
constexpr int stepsToGame = 3;

}  // namespace

void Title::onStartNewGame() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    // Without a current play there is nothing to lose, so the game starts unasked. Otherwise this
    // only puts up the question, and onAlertOkButton or cancelNewGame carries on.
    if (!playData.currentPlayData) return doNewGame();
    newAlert->setShown(true);
    InputController::addListenerGamePadButtonNo(this, &Title::onGamePadNoInAlert);
}

void Title::doNewGame() {
    SoundLibrary::doPlay(SoundLibrary::btn_ok);
    loadPlayerData();  // Another window may have stored something, such as a cloud link, since the menu read it.
    // A fresh play takes the place of any current one, while the slots in playDatas are untouched.
    playData.currentPlayData.emplace().loadScriptAllGlobalVal();
    GateKeeper::saveAll(playData, true);
    handOverPlay(true);
}

void Title::cancelNewGame() {
    SoundLibrary::doPlay(SoundLibrary::btn_cancel);
    hideAlert();
}

// Also called by handOverPlay on every path, so it runs even when the question was never up.
void Title::hideAlert() {
    InputController::removeListenerGamePadButtonNo(this, &Title::onGamePadNoInAlert);
    newAlert->setShown(false);
}

void Title::onAlertOkButton() {
    // The same alert serves new games and slots; isLoadSlotMode tells which question was answered.
    if (!isLoadSlotMode) return doNewGame();
    // Closing resets the mode but keeps lastSelectLoadSlotIndex, which the next line still needs.
    doLoadSlopPanelClose();
    onLoadSlotButtonClick(lastSelectLoadSlotIndex);
}

void Title::onStartContinue() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    handOverPlay(false);
}

void Title::handOverPlay(bool isNewGame) {
    hideAlert();
    UIFrame->interactable = false;
    // The Universe is filled before the load is requested, since the game scene takes its play
    // from there.
    Universe::isNewGame = isNewGame;
    Universe::currentPlayData = playData.currentPlayData;
    doLoadNext(SceneChain::indexAhead(isNewGame ? stepsToIntro : stepsToGame));
}

void Title::doLoadNext(int buildIndex) {
    if (beginLoading()) engine::scenes().load(buildIndex);
}

void Title::reloadTitleScene() {
    if (beginLoading()) engine::scenes().load("title");
}

bool Title::beginLoading() {
    // The first caller gets false back and goes on; later ones, by either load path, find true and
    // are turned away. Nothing here resets the flag.
    if (std::exchange(isLoading, true)) return false;
    if (UIWaitCover::instance) UIWaitCover::instance->open();
    return true;
}

void Title::onStartSavedGame() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    UIFrame->interactable = false;
    doLoadSlotPanelOpen();
}

void Title::doLoadSlotPanelOpen() {
    isLoadSlotMode = true;
    lastSelectLoadSlotIndex = -1;
    initLoadSlotPanel();
    loadSlotPanel->setShown(true);
    InputController::addListenerGamePadButtonNo(this, &Title::onGamePadNo);
}

void Title::initLoadSlotPanel() {
    SlotUIDataSet::keepConfigured(loadSlotParts);
    offer(loadSlotPanelCloseButton, &Title::onLoadSlopPanelCloseButton);
    for (int index = 0; const SlotUIDataSet& slot : loadSlotParts) {
        const bool isUsed = slot.show(playData.playDatas, index, textsData);
        slot.button->interactable = isUsed;
        // The panel is set up at each opening; without this, a click after the second opening
        // would run onSlotChosen twice.
        slot.button->onClick.clear();
        // The index is captured by value, so each button keeps its own slot number after the loop
        // has moved on.
        if (isUsed) slot.button->onClick.listen(this, [this, index] { onSlotChosen(index); });
        ++index;
    }
}

void Title::onSlotChosen(int slotIndex) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    lastSelectLoadSlotIndex = slotIndex;
    newAlert->setShown(true);
}

void Title::onLoadSlotButtonClick(int slotIndex) {
    // Only the document in memory changes here; choosing a slot saves nothing.
    playData.currentPlayData = playData.playDatas.at(static_cast<std::size_t>(slotIndex));
    handOverPlay(false);
}

void Title::doLoadSlopPanelClose() {
    isLoadSlotMode = false;
    InputController::removeListenerGamePadButtonNo(this, &Title::onGamePadNo);
    loadSlotPanel->setShown(false);
    newAlert->setShown(false);  // Left up, its OK would now start a new game.
}

void Title::onGamePadNo() {
    // Visibility is read from the alpha: with the question up, the first press removes it and a
    // second closes the list.
    if (newAlert->alpha() > 0) return cancelNewGame();
    onLoadSlopPanelCloseButton();
}

void Title::onLoadSlopPanelCloseButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_cancel);
    doLoadSlopPanelClose();
    // Undoes the lock set by onStartSavedGame. It isn't part of doLoadSlopPanelClose because the
    // OK path goes on to handOverPlay, which wants the menu locked.
    UIFrame->interactable = true;
}

}  // namespace Kelvara::tolvane
