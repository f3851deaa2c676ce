#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/Scenario/ScenarioTextsData.h"
#include "Scripts/UI/Menus/SlotUIDataSet.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Kelvara::tolvane {

/// The title screen. It chooses a play (a new one, the current one or a slot's) and hands it to the game scene through
/// the `Universe`. The canvas group on its own object is the root of all its windows.
class Title final : public engine::Component {
public:
    static void describe(engine::Fields<Title>& fields);

    static inline engine::Ref<Title> instance;

    engine::Template inputControllerPrefab;
    engine::Ref<engine::CanvasGroup> UIFrame;  ///< The menu.
    engine::Ref<engine::Button> controllerHelpButton, newButton, continueButton, loadButton, optionButton;
    engine::Ref<engine::Button> discordButton, cloudButton, creditsButton, exitButton, privacyPolicyButton,
        reportButton;
    engine::Ref<engine::CanvasGroup> newAlert;  ///< Asks before a new game or a slot replaces the current play.
    engine::Ref<engine::Button> newAlertOkButton, newAlertCancelButton;
    engine::Ref<engine::Image> cover;
    engine::Ref<engine::CanvasGroup> loadSlotPanel;
    engine::Ref<engine::Button> loadSlotPanelCloseButton;
    std::vector<SlotUIDataSet> loadSlotParts;  ///< At least as many as the configuration has slots.
    ScenarioTextsData textsData;

    PlayerDataSet playData;  ///< The save document as last read.

    void loadPlayerData();
    /// Builds the title afresh, for a save document that has been replaced.
    void reloadTitleScene();

    void setRootInteractable(bool interactable);
    /// Shows or hides a window; while it shows, nothing else responds.
    void setOpenChaildWindow(const engine::Ref<engine::CanvasGroup>& chaildWindow, bool isOpen);

    // A scene may bind a movie to these. The title doesn't react to one.
    void onPrepareMovie() {}
    void onFinishMovie() {}
    void onSkipMovie() {}
    void doNextScene() {}

private:
    void onWake() override;
    void onStart() override;

    void startMenu();
    void offer(const engine::Ref<engine::Button>& button, void (Title::*handler)(), bool isPossible = true);
    void onClickOptionButton();
    void onClickCtrlHelpButton();
    void jumpToDiscord();
    void onClickCloudButton();
    void openHelpDesk();
    void openPrivacyPolicy();
    void onClickCreditsButton();
    void doJumpCredits();
    void onClickExitButton();

    void onStartNewGame();
    void doNewGame();
    void cancelNewGame();
    void hideAlert();
    void onAlertOkButton();
    void onAlertCancelButton() { cancelNewGame(); }
    void onGamePadNoInAlert() { cancelNewGame(); }
    void onStartContinue();
    /// Gives the document's current play to the game scene, by way of the intro if it is new.
    void handOverPlay(bool isNewGame);
    void doLoadNext(int buildIndex);
    /// False when a load has begun already.
    bool beginLoading();

    void onStartSavedGame();
    void doLoadSlotPanelOpen();
    void initLoadSlotPanel();
    void onSlotChosen(int slotIndex);
    void onLoadSlotButtonClick(int slotIndex);
    void doLoadSlopPanelClose();
    void onLoadSlopPanelCloseButton();
    /// In the slot list, the back button takes the question away first, as its Cancel does.
    void onGamePadNo();

    bool isLoadSlotMode = false;
    bool isLoading = false;
    int lastSelectLoadSlotIndex = -1;
};

}  // namespace Kelvara::tolvane
