#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class TextInput;
}  // namespace engine

namespace Kelvara::tolvane {

/// `Unreadable`: the backup was reached, but what it holds is not a save that can be used here.
enum class CloudSyncResultCode { InputIDError = -1, SigninError = -2, Unreadable = -3, Deleted = 3 };

/// The title's panel for the cloud backup: it links the stored save to a cloud id, new or typed in, and settles which
/// copy to keep; it also switches the backup off, and removes it.
class UICloudSync final : public engine::Component {
public:
    static void describe(engine::Fields<UICloudSync>& fields);

    static inline engine::Ref<UICloudSync> instance;

    engine::Ref<engine::Button> closeButton, enableButton, disableButton;
    engine::Ref<engine::Button> deleteButton;  ///< Optional.

    engine::Ref<engine::TextInput> cloudIDDisp;
    engine::Ref<engine::Button> cloudIDButton;  ///< Copies the id.
    engine::Ref<engine::CanvasGroup> cloudIDCopied;
    float cloudIDCopiedFadeInTime = 0.75F;
    float cloudIDCopiedDispTime = 0.75F;
    float cloudIDCopiedFadeOutTime = 0.8F;

    engine::Ref<engine::CanvasGroup> cloudSyncPanel;  ///< Where an id is typed, or left empty for this save's own.
    engine::Ref<engine::TextInput> inputIDInSyncPanel;
    engine::Ref<engine::Button> syncButtonInSyncPanel;

    engine::Ref<engine::CanvasGroup> confirmDialog;
    engine::Ref<engine::Button> confirmYesButton, confirmNoButton;
    engine::Ref<engine::Object> confirmDialog_delete;

    engine::Ref<engine::CanvasGroup> resultDialog;
    engine::Ref<engine::Button> closeDialogButton;  ///< The scene binds it.
    engine::Ref<engine::Object> resultDialog_inputIDError, resultDialog_signinError, resultDialog_unreadable,
        resultDialog_deleted;

    bool isOpen = false;
    bool isSyncSuccess = false, isSyncFaild = false;  ///< How the last attempt ended. Neither is set while one runs.

    /// Shows the panel, without any of its dialogs, as the stored save now is.
    void open();
    void close();
    void openResultDialog(CloudSyncResultCode code);

private:
    void onWake() override;
    /// Takes the way out of what lies on top: the result, the question, the linking dialog, or the panel.
    void onGamePadNo();
    bool isReachable(const engine::Ref<engine::Button>& button) const;
    void hideDialogs();
    void closeConfirmDialog();
    void copyCloudID();
    void onDisableCloudSync();
    void onRemoveSync();

    engine::Task<> syncLoop();
    engine::Task<> syncRemoveLoop();
    // These give whether they succeeded, and have said so if not.
    engine::Task<bool> cloudSync(std::string id, bool isUserInput);
    engine::Task<bool> cloudSync_new();
    /// Uploads the stored save. If that fails its time goes back to `formerTime`, so that it doesn't pass for newer.
    engine::Task<bool> uploadStored(engine::DateTime formerTime);
    engine::Task<CloudSyncResultCode> cloudSync_remove();
    bool refuse(CloudSyncResultCode code);
};

}  // namespace Kelvara::tolvane
