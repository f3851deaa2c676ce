/*
 * Builds the title menu and opens the windows that hang off it. Waking publishes the instance and
 * loads the texts; starting provides the input controller, fades the cover away and gives the
 * buttons their handlers. Continue and load depend on playData, which startMenu reads from the
 * gate keeper first. Choosing and starting a play is left to the handlers for new, continue and
 * load, which share playData and isLoading.
 */
#include "Scripts/SceneControllers/Main/Title.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/SceneControllers/Main/SceneChain.h"
#include "Scripts/UI/Menus/UIOption.h"
#include "Scripts/UI/Online/UICloudSync.h"
#include "Scripts/UI/Online/UIHelpDesk.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

constexpr float coverFadeSeconds = 1.2F;

void logControlScheme(engine::Device device) { engine::logInfo("Control scheme: {}", engine::nameOf(device)); }

}  // namespace

ENGINE_COMPONENT(Title);

void Title::describe(engine::Fields<Title>& fields) {
    ENGINE_FIELDS(fields, inputControllerPrefab, UIFrame, cover, textsData);
    ENGINE_FIELDS(fields, controllerHelpButton, newButton, continueButton, loadButton, optionButton, discordButton,
                  cloudButton, creditsButton, exitButton, privacyPolicyButton, reportButton);
    ENGINE_FIELDS(fields, newAlert, newAlertOkButton, newAlertCancelButton);
    ENGINE_FIELDS(fields, loadSlotPanel, loadSlotPanelCloseButton, loadSlotParts);
    ENGINE_OPERATIONS(fields, onClickCtrlHelpButton, onClickExitButton, onPrepareMovie, onFinishMovie, onSkipMovie,
                      doNextScene);
}

void Title::onWake() {
    instance = this;
    textsData.loadData();
    engine::input().onPointerDeviceChanged.listen(this, logControlScheme);
}

void Title::onStart() {
    SceneChain::provideInputController(inputControllerPrefab);
    GateKeeper::defStandard();
    startMenu();
}

void Title::startMenu() {
    // The fade runs on while the rest of the menu is set up; the cover is switched off only when
    // it completes, 1.2 seconds later.
    engine::tweenFade(cover, 0, coverFadeSeconds).onComplete([this] {
        cover->object().setActive(false);
        cover->color = engine::Color::black();
    });
    UIFrame->setShown(true);

    offer(discordButton, &Title::jumpToDiscord);
    offer(cloudButton, &Title::onClickCloudButton);
    offer(reportButton, &Title::openHelpDesk);
    offer(privacyPolicyButton, &Title::openPrivacyPolicy);
    offer(creditsButton, &Title::onClickCreditsButton);
    offer(optionButton, &Title::onClickOptionButton);
    offer(newButton, &Title::onStartNewGame);
    controllerHelpButton->object().setActive(false);
    cloudButton->object().setActive(true);
    exitButton->object().setActive(false);
    exitButton->interactable = false;

    // Must come before the next two offers, which look at the document: with no current play and
    // no slots, both buttons stay dead.
    loadPlayerData();
    offer(continueButton, &Title::onStartContinue, playData.currentPlayData.has_value());
    offer(loadButton, &Title::onStartSavedGame, !playData.playDatas.empty());
    offer(newAlertOkButton, &Title::onAlertOkButton);
    offer(newAlertCancelButton, &Title::onAlertCancelButton);
}

// Old listeners are cleared first, so offering a button again, as the slot panel does at each
// opening, still leaves one handler per click. An impossible button ends up with no handler at
// all.
void Title::offer(const engine::Ref<engine::Button>& button, void (Title::*handler)(), bool isPossible) {
    button->onClick.clear();
    button->interactable = isPossible;
    if (isPossible) button->onClick.listen(this, handler);
}

// Replaces the whole document in memory, so changes made there and not yet saved are lost.
void Title::loadPlayerData() { playData = GateKeeper::loadAll(); }

void Title::onClickOptionButton() { UIOption::instance->open(); }

void Title::onClickCtrlHelpButton() { UIOption::instance->openManual_Controller(); }

void Title::jumpToDiscord() { GateKeeper::openDiscord(); }

void Title::onClickCloudButton() { UICloudSync::instance->open(); }

void Title::openHelpDesk() { UIHelpDesk::instance->open(); }

void Title::openPrivacyPolicy() {
    // A false result means that the policy could not be opened, and the help desk shows the
    // message instead.
    if (!GateKeeper::openPrivacyPolicy()) UIHelpDesk::instance->showMessage(UIHelpDesk::Message::unreachable);
}

void Title::onClickCreditsButton() {
    // Made transparent before it is activated; otherwise the cover would appear at full strength
    // and there would be nothing to fade in.
    cover->color = {0, 0, 0, 0};
    cover->object().setActive(true);
    // The credits load only once the screen is covered, so the scene change is hidden behind the
    // cover.
    engine::tweenFade(cover, 1, coverFadeSeconds).onComplete([this] { doJumpCredits(); });
}

void Title::doJumpCredits() { engine::scenes().load("credits"); }

void Title::onClickExitButton() { engine::Application::current().quit(); }

void Title::setRootInteractable(bool interactable) { get<engine::CanvasGroup>()->interactable = interactable; }

void Title::setOpenChaildWindow(const engine::Ref<engine::CanvasGroup>& chaildWindow, bool isOpen) {
    // The root is switched the opposite way to the window, so closing one also gives the root back
    // its input.
    setRootInteractable(!isOpen);
    CommonHelper::setCanvasGroupSettings(chaildWindow, isOpen, isOpen);
}

}  // namespace Kelvara::tolvane
