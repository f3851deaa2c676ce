/*
 * Runs the options panel from start-up to closing. The stored volumes go to the mixer first; once
 * Universe is ready, init gathers the panel's children, fills the controls and binds the buttons.
 * The children are split into the option pages and the help page, and changeOptionOrHelp shows one
 * side or the other for opening, closing and the manuals. The frame itself is shown through the
 * title or the game system, whichever exists.
 */
#include "Scripts/UI/Menus/UIOption.h"

#include "Engine/Core/Strings.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/MenuPanels.h"
#include "Scripts/SceneControllers/Main/Title.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

/// The group takes clicks at once, but responds only when it is fully there.
void fadeIn(const engine::Ref<engine::CanvasGroup>& group, float seconds) {
    // An older fade still running would go on changing the alpha, and its end would make the group
    // respond too early.
    engine::Tween::killAllOn(group);
    group->setAlpha(0);
    group->interactable = false;
    group->blocksRaycasts = true;
    engine::tweenFade(group, 1, seconds).onComplete([group] { group->interactable = true; });
}

}  // namespace

ENGINE_COMPONENT(UIOption);

void UIOption::describe(engine::Fields<UIOption>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, closeButton, layoutSP, layoutWin, language, language_win, languages);
    ENGINE_FIELDS(fields, confirmDialog, confirmDialogCounter, confirmDialogApply, confirmDialogCancel, resolution_win,
                  resolutionChangeButton_win);
    ENGINE_FIELDS(fields, soundInitButton, masterVolume, bgmVolume, movieVolume, seVolume);
    ENGINE_FIELDS(fields, soundInitButton_win, masterVolume_win, bgmVolume_win, movieVolume_win, seVolume_win);
    ENGINE_FIELDS(fields, masterDefaultValue, bgmDefaultValue, movieDefaultValue, seDefaultValue);
    ENGINE_FIELDS(fields, vibrationToggle, toastToggle, turnToggle, vibrationToggle_win, toastToggle_win,
                  turnToggle_win);
    ENGINE_FIELDS(fields, commonManualButton, fishingManualButton, controllerManualButton, commonManualButton_win,
                  fishingManualButton_win, controllerManualButton_win);
    ENGINE_FIELDS(fields, helpFadeinTime, manualCommon, manualFishing, manualController, manualCloseButton);
}

void UIOption::onWake() {
    instance = this;
    MenuPanels::plugIn(UIPanelNames::Option, this, &UIOption::open, &UIOption::close);
}

/// The volumes are applied at every step, so that they win over whatever else the starting scene does to the mixer.
engine::Task<> UIOption::startUp() {
    applyStoredVolumes();
    co_await engine::nextFixedStep();
    applyStoredVolumes();
    while (!Universe::initialized) co_await engine::nextFixedStep();
    // The language and the switches live in Universe, so the controls are filled only after it
    // reports that it is initialized.
    init();
    co_await engine::nextFixedStep();
    applyStoredVolumes();
}

void UIOption::init() {
    layoutSP->setShown(true);
    layoutWin->setShown(false);
    confirmDialog->setShown(false);
    vibrationToggle->object().setActive(false);
    controllerManualButton->object().setActive(false);
    // changeOptionOrHelp works through this list, so it switches nothing before init has run. Only
    // direct children are taken.
    for (const auto& child : object().children()) optionParts.emplace_back(child.get());

    initLanguage();
    initVolumes();
    initToggles();
    bindButtons();
    // The music is unmuted last, when initVolumes has already put the stored levels into the
    // mixer.
    SoundLibrary::setMuteBGM(false);
}

void UIOption::bindButtons() {
    // Takes any number of buttons for one handler, so that the phone and desktop twins are bound
    // together.
    const auto bind = [this](void (UIOption::*handler)(), const auto&... buttons) {
        (buttons->onClick.listen(this, handler), ...);
    };
    bind(&UIOption::close, closeButton);
    bind(&UIOption::onClick_resetVolume, soundInitButton, soundInitButton_win);
    bind(&UIOption::openManual_Common, commonManualButton, commonManualButton_win);
    bind(&UIOption::openManual_Fishing, fishingManualButton, fishingManualButton_win);
    bind(&UIOption::openManual_Controller, controllerManualButton, controllerManualButton_win);
    bind(&UIOption::closeManual, manualCloseButton);
    bind(&UIOption::doChangeResolution, resolutionChangeButton_win);
    bind(&UIOption::onChangeResolutionApply, confirmDialogApply);
    bind(&UIOption::onChangeResolutionCancel, confirmDialogCancel);
}

void UIOption::open() {
    // The modes are read afresh at each opening, so the dropdown starts on the mode that the
    // screen has now.
    listResolutions();
    changeOptionOrHelp(false);
    if (GameSystem::instance) coverWhileOpen();
    openFrame();
}

void UIOption::close() {
    // Several paths lead here, among them the close button, the gamepad, closeManual and the end
    // of the stage, so a panel that is closed already must be left alone.
    if (!isOpen) return;
    changeOptionOrHelp(false);
    closeFrame();
}

void UIOption::onGamePadNo() {
    const auto lists = object().getAllInChildren<engine::Dropdown>();
    const auto open = std::ranges::find_if(lists, [](const auto& list) { return list->isOpen(); });
    if (open != lists.end()) return (*open)->close();
    close();
}

void UIOption::showFrame(bool isShown) {
    // The title is asked before the game system, and the plain frame of the base class serves only
    // when neither is there.
    if (Title::instance)
        Title::instance->setOpenChaildWindow(group(), isShown);
    else if (GameSystem::instance)
        GameSystem::instance->setOpenChaildWindow(group(), isShown);
    else
        UIPanelBase::showFrame(isShown);
}

void UIOption::changeOptionOrHelp(bool isHelp) {
    for (const auto& part : optionParts) {
        // Compared in lower case, so a child named "Help" counts too.
        const bool isHelpPage = engine::toLower(part->name) == "help";
        // A part shows when the two flags agree: with isHelp true the help page alone, with false
        // everything but it.
        part->setActive(isHelpPage == isHelp);
        if (isHelpPage && isHelp) fadeIn(part->get<engine::CanvasGroup>(), helpFadeinTime);
    }
}

void UIOption::openManual(const engine::Ref<engine::Object>& manual) {
    // If the options are open already, as when their own manual button was pressed, only the page
    // changes and no closing with the stage is arranged.
    if (!isOpen) {
        open();
        closeWithStage(&UIOption::close);
    }
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    // Has to follow open(), which puts the option pages up.
    changeOptionOrHelp(true);
    for (const auto& each : {manualCommon, manualFishing, manualController}) each->setActive(each == manual);
}

void UIOption::closeManual() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    // Leaves the whole panel rather than going back to the options; close() restores the option
    // pages for the next opening.
    close();
}

engine::Task<> UIOption::openManual_Fishing_Task() {
    openManual_Fishing();
    // Watches isOpen instead of a button, and relies on the call above having opened the panel, or
    // the wait would end at once.
    co_await engine::waitUntil([this] { return !isOpen; });
}

}  // namespace Kelvara::tolvane
