#pragma once

#include <array>

#include "Scripts/UI/Base/UIPanelBase.h"

namespace engine {
class TextInput;
}

namespace Kelvara::tolvane {

/// The title's support form. One panel sends a message with the save; the other fetches a save that support has
/// prepared, by e-mail address and PIN.
class UIHelpDesk final : public UIPanelBase {
public:
    static void describe(engine::Fields<UIHelpDesk>& fields);

    /// The index in `messages` of each thing that the form can say.
    enum class Message {
        sent = 0,
        noEmail = 1,
        noText = 2,
        refused3 = 3,
        refused4 = 4,
        refused5 = 5,
        serverError = 6,
        unreachable = 7,
        notSent = 8,
        unknownReply = 9,
        noPin = 11,
        noSuchSave = 12,
        unreadableSave = 13,
        receivedWaiting = 14,  ///< The save that came is waiting to be saved.
    };

    static inline engine::Ref<UIHelpDesk> instance;

    engine::Ref<engine::CanvasGroup> uploadPanel, downloadPanel;
    engine::Ref<engine::TextInput> uploadEmailInput, messageInput, downloadEmailInput, pinInput;
    engine::Ref<engine::Button> sendButton, recieveButton, downloadModeButton, backButton, closeButton;
    engine::Ref<engine::CanvasGroup> errorMessageDialog;  ///< Also a button, which hides it.
    std::vector<engine::Ref<engine::Object>> messages;

    /// Opens on the upload panel, with what was typed before it was last closed in this run of the game.
    void open();
    void close();
    /// Shows the answer over whatever is there, until it is tapped or the back button is pressed.
    void showMessage(Message message);
    void hideMessage();

    void openInit() { showPanel(true); }
    // Each of these empties all the inputs.
    void toUploadPanel() { switchPanel(true); }
    void toDownloadPanel() { switchPanel(false); }

private:
    void onWake() override;
    void showFrame(bool isShown) override;
    void onGamePadNo() override;

    void showPanel(bool isUpload);
    void switchPanel(bool isUpload);
    std::array<engine::Ref<engine::TextInput>, 4> inputs() const;
    void clearInputs();
    engine::Task<> send();
    engine::Task<> recieve();
    /// Keeps the form from being used until the request has its result.
    engine::Task<int> waitFor(engine::Task<int> request);
    void showFailure(int result, bool isSend);
};

}  // namespace Kelvara::tolvane
