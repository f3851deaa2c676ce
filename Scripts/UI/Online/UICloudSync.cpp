/*
 * Drives the cloud panel's buttons and dialogs, while the exchanges with the backend are
 * coroutines started from the same buttons. The stored save is the one source of truth: each
 * change is written there first, and open() then redraws the panel from it, so open() is both the
 * way in and the refresh. Three layers can lie over the panel, namely the linking dialog, the
 * question and the result, and each redraw hides them all. A result therefore has to be shown
 * after open(), not before.
 */
#include "Scripts/UI/Online/UICloudSync.h"

#include "Engine/Core/Strings.h"
#include "Engine/Platform/Host.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextInput.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UICloudSync);

void UICloudSync::describe(engine::Fields<UICloudSync>& fields) {
    ENGINE_FIELDS(fields, closeButton, enableButton, disableButton, deleteButton);
    ENGINE_FIELDS(fields, cloudIDDisp, cloudIDButton, cloudIDCopied, cloudIDCopiedFadeInTime, cloudIDCopiedDispTime,
                  cloudIDCopiedFadeOutTime);
    ENGINE_FIELDS(fields, cloudSyncPanel, inputIDInSyncPanel, syncButtonInSyncPanel);
    ENGINE_FIELDS(fields, confirmDialog, confirmYesButton, confirmNoButton, confirmDialog_delete);
    ENGINE_FIELDS(fields, resultDialog, closeDialogButton, resultDialog_inputIDError, resultDialog_signinError,
                  resultDialog_unreadable, resultDialog_deleted);
    ENGINE_OPERATIONS(fields, open);
}

void UICloudSync::onWake() {
    instance = this;
    closeButton->onClick.listen(this, &UICloudSync::close);
    // This only brings up the linking dialog. Nothing is linked until its own sync button is
    // pressed.
    enableButton->onClick.listen(this, [this] { cloudSyncPanel->setShown(true); });
    disableButton->onClick.listen(this, &UICloudSync::onDisableCloudSync);
    syncButtonInSyncPanel->onClick.listen(this, &UICloudSync::syncLoop);
    cloudIDButton->onClick.listen(this, &UICloudSync::copyCloudID);
    if (deleteButton) deleteButton->onClick.listen(this, &UICloudSync::onRemoveSync);
}

void UICloudSync::open() {
    // Calls on an open panel are refreshes, and must not add the listener a second time.
    if (!isOpen) InputController::addListenerGamePadButtonNo(this, &UICloudSync::onGamePadNo);
    get<engine::CanvasGroup>()->setShown(true);
    hideDialogs();
    inputIDInSyncPanel->setText("");

    const PlayerDataSet document = GateKeeper::loadAll();
    const bool isLinked = document.isCloudBackupOn();
    enableButton->object().setActive(!isLinked);
    disableButton->object().setActive(isLinked);
    cloudIDDisp->setText(document.cloudID);
    if (deleteButton) {
        deleteButton->object().setActive(true);
        // While no backup is linked the button stays visible but can't be pressed.
        deleteButton->interactable = isLinked;
    }
    isOpen = true;
}

void UICloudSync::close() {
    InputController::removeListenerGamePadButtonNo(this, &UICloudSync::onGamePadNo);
    isOpen = false;
    get<engine::CanvasGroup>()->setShown(false);
    hideDialogs();
}

void UICloudSync::onGamePadNo() {
    // Tested from the top layer down, so that one press takes away one layer.
    if (isReachable(closeDialogButton))
        resultDialog->setShown(false);
    else if (isReachable(confirmNoButton))
        closeConfirmDialog();
    else if (isReachable(syncButtonInSyncPanel))
        open();
    else if (isReachable(closeButton))
        close();
}

bool UICloudSync::isReachable(const engine::Ref<engine::Button>& button) const {
    return CommonHelper::checkUIButtonActive(*object().getInParents<engine::Canvas>(), *button);
}

void UICloudSync::hideDialogs() {
    cloudSyncPanel->setShown(false);
    resultDialog->setShown(false);
    closeConfirmDialog();
}

void UICloudSync::closeConfirmDialog() {
    // The answers are bound anew for each question, so they are taken off here; otherwise a later
    // question would run its action more than once.
    confirmYesButton->onClick.remove(this);
    confirmNoButton->onClick.remove(this);
    confirmDialog->setShown(false);
}

void UICloudSync::openResultDialog(CloudSyncResultCode code) {
    resultDialog_inputIDError->setActive(code == CloudSyncResultCode::InputIDError);
    resultDialog_signinError->setActive(code == CloudSyncResultCode::SigninError);
    resultDialog_unreadable->setActive(code == CloudSyncResultCode::Unreadable);
    resultDialog_deleted->setActive(code == CloudSyncResultCode::Deleted);
    resultDialog->setShown(true);
}

void UICloudSync::copyCloudID() {
    const std::string id(engine::trim(cloudIDDisp->text()));
    if (id.empty()) return;
    engine::service<engine::Host>().setClipboard(id);
    // A second press during the fade would otherwise leave the old fade-out running against the
    // new fade-in.
    engine::Tween::killAllOn(cloudIDCopied);
    engine::tweenFade(cloudIDCopied, 1, cloudIDCopiedFadeInTime).ease(engine::Ease::OutQuart);
    // The delay counts from the press, like the fade-in. With the default times the fade-out
    // starts after 0.75 + 0.75 = 1.5 seconds and ends at 2.3.
    engine::tweenFade(cloudIDCopied, 0, cloudIDCopiedFadeOutTime)
        .delay(cloudIDCopiedFadeInTime + cloudIDCopiedDispTime)
        .ease(engine::Ease::InExpo);
}

void UICloudSync::onDisableCloudSync() {
    PlayerDataSet document = GateKeeper::loadAll();
    // The cloud id stays in the save, so that enabling again without typing an id finds the same
    // backup.
    document.isEnableCloudSync = false;
    GateKeeper::saveAll(document, true);
    open();
}

void UICloudSync::onRemoveSync() {
    closeConfirmDialog();
    confirmYesButton->onClick.listen(this, &UICloudSync::syncRemoveLoop);
    confirmNoButton->onClick.listen(this, &UICloudSync::closeConfirmDialog);
    confirmDialog_delete->setActive(true);
    confirmDialog->setShown(true);
}

}  // namespace Kelvara::tolvane
