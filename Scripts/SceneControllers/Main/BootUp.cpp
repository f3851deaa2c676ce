/*
 * Sets up the screen, then either loads the save and moves on to the next scene or, if preferences
 * are unusable, stops at a notice whose button quits. Loading compares the local save with the
 * cloud copy and may wait for the player's answer, which the button handlers pass to the waiting
 * coroutine through two flags.
 */
#include "Scripts/SceneControllers/Main/BootUp.h"

#include "Engine/Core/Strings.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Application.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/CloudBackupProtocol.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/SceneControllers/Main/SceneChain.h"
#include "Scripts/UI/Overlays/UISaveNotice.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(BootUp);

void BootUp::describe(engine::Fields<BootUp>& fields) {
    ENGINE_FIELDS(fields, fullScreen, inputControllerPrefab, cloudConfirm, cloudConfirmText, confirmOKButton,
                  confirmCancelButton, noSaves, noSavesReasons, noSavesQuitButton);
    ENGINE_OPERATIONS(fields, clearCloudID);
}

void BootUp::onWake() {
    instance = this;
    confirmOKButton->onClick.listen(this, &BootUp::onConfirmOK);
    confirmCancelButton->onClick.listen(this, &BootUp::onConfirmCancel);
    noSavesQuitButton->onClick.listen(this, &BootUp::onNoSavesQuit);
}

void BootUp::onStart() {
    constexpr int framesPerSecond = 60;
    engine::Screen::setFrameRate(framesPerSecond);
    // Read before the full-screen switch, which could change the resolution.
    Universe::defaultNativeResolution = engine::Screen::resolution();
    engine::Screen::setFullScreen(fullScreen);
    if (engine::preferences().isUsable())
        doLoading().forget();
    else
        showNoSaves();  // A play that cannot be kept is not begun.
}

void BootUp::showNoSaves() {
    // The notice needs input for its quit button, and this path never reaches confirmWait, which
    // otherwise provides it.
    SceneChain::provideInputController(inputControllerPrefab);
    UISaveNotice::showReason(noSavesReasons, engine::preferences().fault());
    noSaves->setShown(true);
}

void BootUp::onNoSavesQuit() { engine::Application::current().quit(); }

engine::Task<> BootUp::doLoading() {
    // A runtime error while reading the backup must not hold up the game: it is logged, and the
    // next scene is entered either way.
    try {
        co_await tryLogin();
    } catch (const std::runtime_error& error) {
        engine::logError("The cloud backup cannot be read ({}). The save here is kept.", error.what());
    }
    SceneChain::leaveForNext();
}

engine::Task<> BootUp::tryLogin() {
    GateKeeper::defStandard();
    PlayerDataSet local = GateKeeper::loadAll();
    if (!local.isCloudBackupOn()) co_return;

    const BackendReply login =
        co_await CloudBackupProtocol::login(this, local.cloudID, CloudBackupProtocol::Login::downloading);
    // Two replies make the stored cloud id useless: a login that succeeds but brings no play data,
    // and a failure that reports the account lost. The id is then cleared and saved; other
    // failures do not clear it here.
    if (login.isSuccess ? !login.playData : login.isAccountLost()) {
        local.cloudID.clear();
        GateKeeper::saveAll(local, true);
        co_return;
    }
    // It is offered only if its time is strictly later than the local one, so equal times raise no
    // question.
    PlayerDataSet cloud = GateKeeper::loadAll(login);
    // An empty copy is never offered for a play, however new: taking it would wipe the play.
    if (cloud.cloudLastUpdateDT <= local.cloudLastUpdateDT || cloud.wouldLosePlayOf(local)) co_return;

    const std::string question =
        engine::replaceAll(cloudConfirmText->text(), "{0}", local.cloudLastUpdateDT.localText());
    cloudConfirmText->setText(engine::replaceAll(question, "{1}", cloud.cloudLastUpdateDT.localText()));
    // OK overwrites the local save with the cloud's; Cancel writes nothing.
    if (co_await confirmWait()) GateKeeper::saveAll(cloud, true);
}

engine::Task<bool> BootUp::confirmWait() {
    SceneChain::provideInputController(inputControllerPrefab);
    cloudConfirm->setShown(true);
    // The flags are never lowered again, so this serves one question per component. If both are
    // set by the time it looks, OK wins.
    co_await engine::waitUntil([this] { return isConfirmOK || isConfirmCancel; });
    cloudConfirm->setShown(false);
    co_return isConfirmOK;
}

void BootUp::clearCloudID() {
    GateKeeper::defStandard();
    PlayerDataSet document = GateKeeper::loadAll();
    // With no id there is nothing to forget, and the save is not rewritten.
    if (document.cloudID.empty()) return;
    document.cloudID.clear();
    document.isEnableCloudSync = false;
    GateKeeper::saveAll(document, true);
}

}  // namespace Kelvara::tolvane
