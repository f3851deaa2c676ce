/*
 * Shows which bodies and tank the cart has, and turns a press on an upgrade button into a request
 * for the dialog. The levels come from the globals, and init redraws everything from them, so it
 * runs on enabling, on opening and again when an upgrade's animation is over. Each run first drops
 * the old listeners and then adds only those that fit the present levels. Both kinds of upgrade
 * end in openModDialog, which receives the request, its stage and the index of the effect to play.
 */
#include "Scripts/UI/Items/BodMod.h"

#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

constexpr engine::Color white{1, 1, 1, 1};
constexpr engine::Color grey{0.5F, 0.5F, 0.5F, 1};

}  // namespace

ENGINE_COMPONENT(BodMod);

void BodMod::describe(engine::Fields<BodMod>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, stagePartsList, tankItemIDs, tankCommonTitle, tankButton, tankLabel, tankEffect, closeButton);
    ENGINE_FIELDS(fields, stage1Button, stage1Label, stage1Effect, stage1LampOn, stage1LampOff);
    ENGINE_FIELDS(fields, stage2Button, stage2Label, stage2Effect, stage2LampOn, stage2LampOff);
    ENGINE_FIELDS(fields, stage3Button, stage3Label, stage3Effect, stage3LampOn, stage3LampOff);
    ENGINE_FIELDS(fields, stage4Button, stage4Label, stage4Effect, stage4LampOn, stage4LampOff);
    ENGINE_FIELDS(fields, characterBodMods, characterTanks, characterBogies);
    ENGINE_FIELDS(fields, ModDialog, modDialogTitle, modDialogStamp, modDialogStampColor, modDialogStampLowColor,
                  modDialogExplanationButton, modDialogModButton, modDialogCloseButton, modDialogPartsTemplate);
    ENGINE_FIELDS(fields, modCover, modSEPrefab, modSEClip, explanationNextButton);
    ENGINE_OPERATIONS(fields, onModComplete);
}

// showBodies indexes this list for each of the four bodies without a check, so a wrong length is
// refused on reading.
void BodMod::onRead(const engine::Json& values) {
    if (stagePartsList.size() != bodyCount) values.fail("stagePartsList has the wrong length; list the four bodies");
}

void BodMod::onEnable() {
    instance = this;
    initWhenReady().forget();
}

// Without a GameSystem, init would skip the bodies and the close button, so it waits until the
// game is ready.
engine::Task<> BodMod::initWhenReady() {
    co_await engine::waitUntil([] { return GameSystem::instance && GameSystem::instance->initialized; });
    init();
}

void BodMod::open() {
    init();
    openFrame();
    closeWithStage(&BodMod::close);
}

// The dialog goes first, so that its rows and listeners don't outlast the screen. Its interactable
// flag serves as the sign that it is open.
void BodMod::close() {
    if (ModDialog->interactable) closeModDialog();
    removeButtonEvents();
    closeFrame();
}

void BodMod::onCloseButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    close();
}

// Goes back one layer at a time. When the close button can't be reached, the dialog is taken to be
// on top and is closed instead.
void BodMod::onGamePadNo() {
    if (isReachable(closeButton))
        close();
    else
        onModDialogCloseButton();
}

// Stages count from 1 and the array from 0. A stage of 0 or 5 makes `at` throw.
BodMod::BodyControls BodMod::controlsOf(int stage) const {
    const std::array<BodyControls, bodyCount> controls{{
        {stage1Button, stage1Label, stage1Effect, stage1LampOn, stage1LampOff},
        {stage2Button, stage2Label, stage2Effect, stage2LampOn, stage2LampOff},
        {stage3Button, stage3Label, stage3Effect, stage3LampOn, stage3LampOff},
        {stage4Button, stage4Label, stage4Effect, stage4LampOn, stage4LampOff},
    }};
    return controls.at(stage - 1);
}

void BodMod::init() {
    // Since init runs many times, listeners from the last run must go, or a button could still
    // offer the level just fitted.
    removeButtonEvents();
    if (GameSystem::instance) {
        ModDialog->setShown(false);
        explanationNextButton->object().setActive(false);
        closeButton->onClick.listen(this, &BodMod::onCloseButton);
        tankLabel->show(tankCommonTitle);
        showBodies(Globals::body.get());
    }
    const int tank = Globals::reserveTank.get();
    CommonHelper::showOnly(characterTanks, tank);
    // The button answers only while the list goes beyond the present tank: with four entries,
    // level 3 listens and level 4 doesn't.
    if (tank < std::ssize(tankItemIDs)) tankButton->onClick.listen(this, &BodMod::onTankUpgrade);
    CommonHelper::showOnly(characterBogies, Globals::bogie.get());
}

// With 2 fitted, lamps 1 and 2 are on, buttons 1 to 3 are bright, and only button 3 gets a
// listener. Pressing a body already fitted therefore does nothing.
void BodMod::showBodies(int fitted) {
    CommonHelper::showOnly(characterBodMods, fitted);
    for (int stage = 1; stage <= bodyCount; ++stage) {
        const BodyControls body = controlsOf(stage);
        body.label->show(stagePartsList[stage - 1].title);
        // Done before the range test, so that a level out of range leaves bodies 2 to 4 locked.
        if (stage > 1) body.button->interactable = false;
        if (fitted < 0 || fitted > bodyCount) continue;  // Leaves the rest as it was.

        body.lampOn->setActive(stage <= fitted);
        body.lampOff->setActive(stage > fitted);
        body.button->interactable = stage <= fitted + 1;
        body.button->colors.normal = body.button->interactable ? white : grey;
        if (stage == fitted + 1) body.button->onClick.listen(this, [this, stage] { onUpgrade(stage); });
    }
}

void BodMod::removeButtonEvents() {
    for (const auto& button : {closeButton, stage1Button, stage2Button, stage3Button, stage4Button, tankButton})
        button->onClick.clear();
}

void BodMod::onUpgrade(int stage) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    // The stage is passed twice because a body's number is also the index of its effect.
    openModDialog(stagePartsList.at(stage - 1), stage, false, stage);
}

// Sizes may be skipped, since the best tank with a held part is offered.
void BodMod::onTankUpgrade() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    const int fitted = Globals::reserveTank.get();
    if (!GameSystem::instance || fitted < 0 || fitted >= tankCount) return;
    const int index = getTankUpgradeIndex(tankItemIDs);
    // Index i stands for level i + 1 in a list ordered by size. With level 1 fitted, index 1 is
    // the next tank and is offered, while index 0 is the one already there. A result of -1 never
    // passes.
    if (index >= fitted) openModDialog(tankItemIDs[index], tankUpgradeStage, true, tankEffectIndex);
}

// Searches from the back, so the largest tank wins. With four entries and parts held for 0 and 2,
// the distance to rend is 3, which gives index 2. If nothing is found the distance is 0 and the
// result -1.
int BodMod::getTankUpgradeIndex(const std::vector<PartsIDSet>& list) {
    const auto found = std::find_if(list.rbegin(), list.rend(), [](const PartsIDSet& tank) {
        return !tank.ids.empty() && BelongingDataSet::contains(currentPlay().Items, tank.ids.front());
    });
    return static_cast<int>(list.rend() - found) - 1;
}

}  // namespace Kelvara::tolvane
