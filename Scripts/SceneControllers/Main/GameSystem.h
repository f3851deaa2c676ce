#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Audio/Clip.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Base/PlayDataSet.h"
#include "Scripts/SceneControllers/Main/GasPriceDataSet.h"
#include "Scripts/SceneControllers/Main/StartSceneDataSet.h"
#include "Scripts/SceneControllers/Main/UIPanelNames.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace Kelvara::tolvane {

class PlayerBuffBase;
enum class PlayerBuffType;

/// The hub of the game scene. It owns the play, keeps one stage loaded beside that scene, decides when the game is
/// over, and lets one menu panel be open at a time (see `MenuPanels` for how a panel joins them).
class GameSystem final : public engine::Component {
public:
    static void describe(engine::Fields<GameSystem>& fields);

    static inline engine::Ref<GameSystem> instance;  ///< Set while the hub is enabled.

    static constexpr const char* defaultStartStageName = "home_desk";
    static constexpr int defaultStartStageEnterExitIndex = 0;
    static constexpr const char* died_messagePlaceID = "_Common";
    static constexpr const char* died_ego_messageID = "died_ego";
    static constexpr const char* died_gas_messageID = "died_gas";

    // Set in the scene.
    engine::Ref<engine::Button> statusButton, toolButton, mapButton, gamemenuButton, logButton;
    engine::Ref<engine::CanvasGroup> uiRootCanvasGroup;
    engine::Template inputControllerPrefab;
    engine::Template sePrefab;                   ///< Plays one sound effect.
    std::vector<StartSceneDataSet> startScenes;  ///< The first rule that holds decides.
    engine::Event<> m_onStageEnter;              ///< At the end of a swap, and once while the first stage loads.
    engine::Event<> m_onStageExit;               ///< At the start of a swap.

    PlayDataSet playData;
    engine::OrderedMap<std::string, int> scriptSystemWorkIntVariables;  ///< Outlasts stages, but is never saved.
    std::vector<engine::Clip> stageExitPlaySERequests;                  ///< They sound during the next swap.
    std::vector<GasPriceDataSet> gasPriceList;
    std::string startStageName;
    std::string currentStageName;
    int enterExitIndex = 0;       ///< The entrance by which the current stage was entered.
    bool initialized = false;     ///< The play is ready, and its first stage has been asked for.
    bool firstStarting = true;    ///< The first stage has not loaded yet.
    bool isStageLoading = false;  ///< A swap is under way.

    // The play

    /// Both keep the balance between 0 and its maximum; paying does not check that it suffices.
    void stampAdd(int stamp);
    void stampPay(int price);
    /// The price of a full tank; 0 when the tank is of no known size.
    int getGasChargePrice() const;
    /// Starts one of the catalogue's buffs in place of the running one of its type. An unknown name does nothing.
    void addBuff(const std::string& templateName);
    /// Shows the play on the side panels and the map.
    void uiInit();

    /// Ends the play when a gauge is empty or a death has been ordered, unless the revive item is held.
    void checkGameOver();
    void doGameOver();
    /// Refills the gauges as a game over does and goes to the stage that tells of the accident.
    void doDeadByPressMachine();

    // Stages

    /// Swaps to a stage and enters it by one of its entrances. Does nothing for a blank name or without a hub.
    ///
    /// During a swap, a request from the stage being left is dropped, and one from the stage being entered waits its
    /// turn. A game over always gets through, and nothing else does after it.
    static void moveStage(std::string_view nextStageName, int enterExitIndex);
    /// The same, with the name taken as it is.
    void doMoveStage(const std::string& newStageName, int entrance);
    /// The stage that the play resumes in.
    std::string getStartScene() const;
    /// Plays the queued exit sounds, all at once, and forgets them.
    void audioPlayOnExitStage();
    /// The stage camera's half height that makes the stage fill its frame, whatever the shape of the screen.
    static float calculateStageOrthographicSize();

    // Panels

    /// Closes the other panels and opens this one, unless it is missing or open already. `None` closes them all.
    static void openUIPanel(UIPanelNames panel);
    static bool checkUIPanelOpened(UIPanelNames panel);
    /// Opens the menu if Escape is held, no window takes it for going back, and the side panels can be used.
    void escToOpenGameMenu();

    // The interface's root

    void setRootInteractable(bool interactable);
    /// Shows or hides a window; while it shows, nothing else responds.
    void setOpenChaildWindow(const engine::Ref<engine::CanvasGroup>& chaildWindow, bool isOpen);
    /// Makes a window the only one that responds, or ends that, without showing or hiding it.
    void setForceChaildWindow(const engine::Ref<engine::CanvasGroup>& chaildWindow, bool isForce);
    /// Switches every sibling of `disabler` on or off.
    void setForceActiveOtherUI(const engine::Ref<engine::Object>& disabler, bool isActive);
    void forceDeactiveOtherUI(const engine::Ref<engine::Object>& disabler) { setForceActiveOtherUI(disabler, false); }

private:
    enum class Transit { none, leaving, arriving };
    /// Of two requests that wait, the graver is kept.
    enum class Cause { travel, accident, death };
    struct SwapRequest {
        std::string stageName;
        int entrance = 0;
        Cause cause = Cause::travel;
    };

    void onEnable() override { instance = this; }
    void onStart() override { init().forget(); }
    void onUpdate() override;
    void onDisable() override { instance = nullptr; }
    void onDestroy() override;

    engine::Task<> init();
    void takePlay();
    void initGasPriceList();
    void setStamps(std::int64_t balance);
    void resetGauges();

    engine::Task<> loadStage();
    void requestSwap(SwapRequest request);
    engine::Task<> doSwapStage(std::string newStageName, int entrance);
    engine::Task<> handListenerToStage();
    void startHeldSwap();

    void addButtonEvents();
    void removeButtonEvents();
    void onGamepadSelect() { togglePanel(UIPanelNames::Map); }
    void onGamepadStart() { togglePanel(UIPanelNames::GameMenu); }
    void togglePanel(UIPanelNames panel);
    void onLeftSidePanelSelectNext() { leftSelectSidepanelButtonNext(panelUnderPointer()); }
    void onRightSidePanelSelectNext() { rightSelectSidepanelButtonNext(panelUnderPointer()); }
    UIPanelNames panelUnderPointer() const;
    void leftSelectSidepanelButtonNext(UIPanelNames current);
    void rightSelectSidepanelButtonNext(UIPanelNames current);
    void setVirtualMousePos(const engine::Ref<engine::Button>& button);

    std::map<PlayerBuffType, engine::Ref<PlayerBuffBase>> buffs;
    Transit transit = Transit::none;
    std::optional<SwapRequest> heldSwap;
};

/// The hub's play. Throws without a hub.
inline PlayDataSet& currentPlay() { return GameSystem::instance->playData; }

}  // namespace Kelvara::tolvane
