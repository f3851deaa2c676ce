#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

/// Runs the first scene: sets up the screen, reads the configuration, offers the cloud backup if that is newer than the
/// save here, and goes on to the title. When the saves cannot be kept at all it says why, and only lets the player
/// quit.
class BootUp final : public engine::Component {
public:
    static void describe(engine::Fields<BootUp>& fields);

    static inline engine::Ref<BootUp> instance;

    bool fullScreen = true;
    engine::Template inputControllerPrefab;  ///< Made only if there is a question to answer.
    engine::Ref<engine::CanvasGroup> cloudConfirm;
    engine::Ref<engine::Text>
        cloudConfirmText;  ///< In it, {0} stands for the local save's time and {1} for the cloud's.
    engine::Ref<engine::Button> confirmOKButton, confirmCancelButton;
    engine::Ref<engine::CanvasGroup> noSaves;  ///< Says why saves cannot be kept, and that the game will close.
    engine::Ref<engine::Object> noSavesReasons;
    engine::Ref<engine::Button> noSavesQuitButton;

    /// Forgets the cloud id, if there is one, and switches the backup off.
    void clearCloudID();

private:
    void onWake() override;
    void onStart() override;

    engine::Task<> doLoading();
    engine::Task<> tryLogin();
    /// Shows the dialog until it is answered; true for OK.
    engine::Task<bool> confirmWait();
    void onConfirmOK() { isConfirmOK = true; }
    void onConfirmCancel() { isConfirmCancel = true; }
    void showNoSaves();
    void onNoSavesQuit();

    bool isConfirmOK = false;
    bool isConfirmCancel = false;
};

}  // namespace Kelvara::tolvane
