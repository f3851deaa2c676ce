// The fishing screen's fields, and how it opens and closes.

#include "Scripts/UI/Fishing/UIFishing.h"

#include "Engine/UI/Box.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"
#include "Scripts/UI/Base/InStageUIBase.h"
#include "Scripts/UI/Fishing/FishingDraggableLever.h"
#include "Scripts/UI/Widgets/ScrollSnapSelector.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

// Wires the fishing screen to its controls and takes it from opening to closing. Opening hides the
// stage's own buttons, shows the frame and the choice of tackle, and ties the screen to the stage;
// the OK button then starts the cast as a task of its own. Closing undoes all this whether or not
// a cast is running, and can be repeated without harm. The buttons hidden on opening are
// remembered in activeNavibuttons, so that closing brings back just those.
ENGINE_COMPONENT(UIFishing);

void UIFishing::describe(engine::Fields<UIFishing>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, selectPanel, selectPanelOkButton, selectPanelCancelButton, baitButton, baitTemplate,
                  baitNothing, uiItemSets, fishingItems);
    ENGINE_FIELDS(fields, isWinchLeverInverse, isTentionArrowInverse, specialFishies, struggles, hitWaitMax,
                  forceEscateWaitTime, winchSpeedMax, stageToWinchSpeedAmp, firstHelpDispedKey);
    ENGINE_FIELDS(fields, fishingPanel, leverDraggable, lever, lifeBar, lifeBarDefaultHeight, lifeBarColors,
                  tentionArrow, biteSign, arrowPosYMinMax);
    ENGINE_FIELDS(fields, startSE, tensionLoopSE, hitSE, completeSE, escapeSE, frogBigSE, frogMiddleSE, frogSmallSE,
                  frogInaneSE, frogWangshuiSE, loopSEPrefab);
}

void UIFishing::onEnable() {
    instance = this;
    loadFishingItems();
    initStrugglePulls();
    lifeBarImage = lifeBar->get<engine::Image>();

    leverDraggable->onClick.listen(this, &UIFishing::onLeverClick);
    selectPanelOkButton->onClick.listen(this, &UIFishing::onOKButton);
    selectPanelCancelButton->onClick.listen(this, &UIFishing::onCancelButton);
    for (std::size_t i = 0; i < uiItemSets.size(); ++i) {
        const UIFishing_UIItemSet& column = uiItemSets[i];
        // The bait's entry may have no scroller. It is skipped and not removed, so the columns
        // after it keep the indices that onUp and onDown are given.
        if (!column.scroller) continue;
        // The index is captured by value, as the handler runs long after the loop variable is
        // gone.
        column.upButton->onClick.listen(this, [this, i] { onUp(i); });
        column.downButton->onClick.listen(this, [this, i] { onDown(i); });
        column.scroller->m_onChangeIndexEvent.listen(this, &UIFishing::updateSelectPanelOkButtonInteractable);
    }
}

void UIFishing::onStart() {
    // Unlike the listeners added in onEnable, this one is not removed in onDisable. Moving it
    // there would call for a matching removal.
    baitButton->onClick.listen(this, &UIFishing::openBaitSelectPanel);
    baitNothing->setActive(true);
    baitTemplate->setActive(false);
}

void UIFishing::onDisable() {
    instance = nullptr;
    // Removes this screen's own listeners and leaves those that others may have added to the same
    // events.
    leverDraggable->onClick.remove(this);
    selectPanelOkButton->onClick.remove(this);
    selectPanelCancelButton->onClick.remove(this);
    for (const UIFishing_UIItemSet& column : uiItemSets) {
        if (!column.scroller) continue;
        column.upButton->onClick.remove(this);
        column.downButton->onClick.remove(this);
        column.scroller->m_onChangeIndexEvent.remove(this);
    }
}

void UIFishing::loadFishingItems() {
    _fishingItems = GateKeeper::readTable<FishingItemsDataSet>(fishingItems, GateKeeper::configuration().filPath);
}

void UIFishing::initStrugglePulls() {
    // The screen can be enabled more than once, so the table is built afresh. When two patterns
    // share an id, the later one wins.
    _struggleDic.clear();
    for (const FishingStrugglePullDataSet& pattern : struggles) _struggleDic[pattern.id] = pattern;
}

void UIFishing::doOpen() {
    setDeactiveNavi();
    openFrame(NavigationLevel::trade);
    openSelectPanel();
    // Leaving the stage runs the full doClose, so a cast under way is ended too.
    closeWithStage(&UIFishing::doClose);
}

void UIFishing::doClose() {
    selectPanel->setShown(false);
    // Turns isFishing off, which the loops of a cast test on every frame, so they run out by
    // themselves.
    doCloseFishing();
    closeFrame();
    setReActiveNavi();
}

void UIFishing::setDeactiveNavi() {
    // Without a stage the list stays empty, and closing then has nothing to bring back.
    activeNavibuttons.clear();
    if (Stage::instance) activeNavibuttons = Stage::instance->object().getAllInChildren<InStageUIBase>();
    for (const auto& button : activeNavibuttons) button->object().setActive(false);
}

void UIFishing::setReActiveNavi() {
    // The list is emptied before it is walked, so a second close does nothing. Buttons destroyed
    // along with their stage have become empty references and are passed over.
    for (const auto& button : std::exchange(activeNavibuttons, {}))
        if (button) button->object().setActive(true);
}

void UIFishing::onOKButton() {
    InputController::changeBlockClickOrSubmit(false);
    SoundLibrary::doPlay(SoundLibrary::btn_ok);
    // The cast goes on long after this click, so its task is let go instead of awaited.
    doStartFishing().forget();
}

void UIFishing::onCancelButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_cancel);
    doClose();
}

void UIFishing::onGamePadNo() {
    // The gamepad's button cancels only while the cancel button itself can be reached, which ties
    // it to the same moments as a click.
    if (isReachable(selectPanelCancelButton)) onCancelButton();
}

engine::Task<> UIFishing::playSE(const engine::Clip& clip) {
    // Hands the task on to the caller, who either awaits the end of the sound or forgets it.
    // GameSystem must exist, as its prefab plays the clip.
    return CommonHelper::audioPlayAndDestroy(GameSystem::instance->sePrefab, clip);
}

}  // namespace Kelvara::tolvane
