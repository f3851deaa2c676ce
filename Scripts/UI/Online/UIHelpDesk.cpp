/*
 * Checks the inputs, sends a request through GateKeeper and turns its result code into one of the
 * prepared messages. The four inputs are handled as one array in a fixed order, which the draft
 * shares: closing copies them into the draft and opening copies them back. Switching panels and a
 * successful request empty both. While a request runs the whole form is locked, and the answer
 * then appears in a dialog over it. A received save ends in a reload of the title scene, not in a
 * message, unless it still waits for the disk.
 */
#include "Scripts/UI/Online/UIHelpDesk.h"

#include "Engine/Core/ProcessWide.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextInput.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/HelpDeskResultCode.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/SceneControllers/Main/Title.h"

namespace Kelvara::tolvane {
namespace {

/// What the inputs held when the form was last closed. It outlives the title scene, so that nothing typed is lost
/// until it is sent or the panels are switched.
std::array<std::string, 4> draft;
const engine::ProcessWide processWide(draft);

}  // namespace

ENGINE_COMPONENT(UIHelpDesk);

void UIHelpDesk::describe(engine::Fields<UIHelpDesk>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, uploadPanel, uploadEmailInput, messageInput, sendButton);
    ENGINE_FIELDS(fields, downloadPanel, downloadEmailInput, pinInput, recieveButton);
    ENGINE_FIELDS(fields, downloadModeButton, backButton, closeButton, errorMessageDialog, messages);
    ENGINE_OPERATIONS(fields, hideMessage);
}

void UIHelpDesk::onWake() {
    instance = this;
    sendButton->onClick.listen(this, &UIHelpDesk::send);
    recieveButton->onClick.listen(this, &UIHelpDesk::recieve);
    closeButton->onClick.listen(this, &UIHelpDesk::close);
    downloadModeButton->onClick.listen(this, &UIHelpDesk::toDownloadPanel);
    backButton->onClick.listen(this, &UIHelpDesk::toUploadPanel);
    errorMessageDialog->get<engine::Button>()->onClick.listen(this, &UIHelpDesk::hideMessage);
    // Lets through characters up to U+FFFF: U+00E9 passes, while U+1F600 is refused.
    for (const auto& input : inputs())
        input->filter = [](char32_t character) { return character <= 0xFFFF; };  // No emoji.
}

void UIHelpDesk::open() {
    // Shows the upload panel without toUploadPanel(), which would empty the draft before it is
    // read back below.
    openInit();
    const auto fields = inputs();
    for (std::size_t index = 0; index < fields.size(); ++index) fields.at(index)->setText(draft.at(index));
    openFrame(NavigationLevel::none);
}

void UIHelpDesk::close() {
    const auto fields = inputs();
    // Each text goes to the draft entry with the same index in inputs().
    for (std::size_t index = 0; index < fields.size(); ++index) draft.at(index) = fields.at(index)->text();
    closeFrame();
}

void UIHelpDesk::showFrame(bool isShown) { Title::instance->setOpenChaildWindow(group(), isShown); }

void UIHelpDesk::onGamePadNo() {
    // The dialog lies over the form, so it is asked first, and one press hides the answer without
    // closing the form too.
    if (engine::CanvasGroup::allowInteraction(errorMessageDialog->object()))
        hideMessage();
    else if (isReachable(closeButton))
        close();
}

void UIHelpDesk::showPanel(bool isUpload) {
    uploadPanel->setShown(isUpload);
    downloadPanel->setShown(!isUpload);
    // Each panel offers just the button that leads to the other one.
    downloadModeButton->object().setActive(isUpload);
    backButton->object().setActive(!isUpload);
}

void UIHelpDesk::switchPanel(bool isUpload) {
    showPanel(isUpload);
    clearInputs();
}

std::array<engine::Ref<engine::TextInput>, 4> UIHelpDesk::inputs() const {
    // The order decides which draft entry belongs to which input, and the number has to match the
    // draft's size.
    return {uploadEmailInput, messageInput, downloadEmailInput, pinInput};
}

void UIHelpDesk::clearInputs() {
    for (const auto& input : inputs()) input->setText("");
    // Needed besides the inputs, because receiving a save reloads the title without close(), and
    // an older draft would come back with the next opening.
    draft = {};
}

engine::Task<> UIHelpDesk::send() {
    if (uploadEmailInput->text().empty()) co_return showMessage(Message::noEmail);
    if (messageInput->text().empty()) co_return showMessage(Message::noText);
    const int result = co_await waitFor(GateKeeper::helpSend(uploadEmailInput->text(), messageInput->text()));
    // On a failure the inputs keep their text, so the player can try again without typing it anew.
    if (result != HelpDeskResultCode::done) co_return showFailure(result, true);
    clearInputs();
    showMessage(Message::sent);
}

engine::Task<> UIHelpDesk::recieve() {
    if (downloadEmailInput->text().empty()) co_return showMessage(Message::noEmail);
    if (pinInput->text().empty()) co_return showMessage(Message::noPin);
    const int result = co_await waitFor(GateKeeper::helpRecieve(downloadEmailInput->text(), pinInput->text()));
    if (result != HelpDeskResultCode::done) co_return showFailure(result, false);
    clearInputs();
    // False means that the save has not reached the disk yet.
    if (!engine::preferences().flush()) {
        // The title restarts with the save that came all the same, but the player learns first that it isn't kept yet.
        showMessage(Message::receivedWaiting);
        // Hiding the dialog, by a tap or the back button, ends this wait.
        co_await engine::waitUntil(
            [this] { return !engine::CanvasGroup::allowInteraction(errorMessageDialog->object()); });
    }
    Title::instance->reloadTitleScene();
}

engine::Task<int> UIHelpDesk::waitFor(engine::Task<int> request) {
    // A reference of its own, checked before the unlock, as the form may have gone with its scene
    // during the request.
    const auto form = group();
    form->interactable = false;
    // Runs on each way out, after an exception as well, so a failed request can't leave the form
    // locked.
    const engine::Defer restore([&] {
        if (form) form->interactable = true;
    });
    co_return co_await request;
}

void UIHelpDesk::showFailure(int result, bool isSend) {
    using enum Message;
    switch (result) {
        case -1: return showMessage(noEmail);
        // The same code stands for the second input of either request: the message when sending,
        // the PIN when receiving.
        case -2: return showMessage(isSend ? noText : noPin);
        case -3: return showMessage(refused3);
        case -4: return showMessage(refused4);
        case -5: return showMessage(refused5);
        case -6:
        case HelpDeskResultCode::oddStatus: return showMessage(serverError);
        case -100: return showMessage(isSend ? notSent : noSuchSave);
        case HelpDeskResultCode::unreachable: return showMessage(unreachable);
        case HelpDeskResultCode::unknownReply: return showMessage(unknownReply);
        case HelpDeskResultCode::unreadableSave: return showMessage(unreadableSave);
        // A code without a message of its own shows nothing.
        default: return;
    }
}

void UIHelpDesk::showMessage(Message message) {
    // At most one entry is left active. Empty entries are skipped, and since the enumerators go up
    // to 14, the list needs 15 entries for each message to have its text.
    for (std::size_t i = 0; i < messages.size(); ++i)
        if (messages[i]) messages[i]->setActive(i == static_cast<std::size_t>(message));
    errorMessageDialog->setShown(true);
    // Without the form, as the privacy button shows it, the answer hears the back button itself.
    if (!isOpen) InputController::addListenerGamePadButtonNo(this, &UIHelpDesk::hideMessage);
}

void UIHelpDesk::hideMessage() {
    InputController::removeListenerGamePadButtonNo(this, &UIHelpDesk::hideMessage);
    errorMessageDialog->setShown(false);
}

}  // namespace Kelvara::tolvane
