/*
 * Brings the play to life when the hub starts and keeps its rules from then on. `init` takes the
 * play, shows it, waits for the item library, fits out a new game, starts the first stage and last
 * of all listens to the gamepad. After that, each frame adds play time and asks whether the player
 * has died. Deaths and accidents refill the gauges and then leave through `requestSwap`, the same
 * road that ordinary travel takes.
 */
#include "Scripts/SceneControllers/Main/GameSystem.h"

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/SceneChain.h"
#include "Scripts/SceneControllers/Special/SceneController_gameover.h"
#include "Scripts/UI/Menus/UIMapView.h"
#include "Scripts/UI/Overlays/StageInvisibler.h"
#include "Scripts/UI/Overlays/UIStampView.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"

namespace Kelvara::tolvane {
namespace {

/// True of a play that was left during the intro, before it had been given anything.
bool hasNeverBegun(const PlayDataSet& play) { return play.playTime == 0 && play.playMakerIntGlobalVariables.empty(); }

}  // namespace

ENGINE_COMPONENT(GameSystem);

void GameSystem::describe(engine::Fields<GameSystem>& fields) {
    ENGINE_FIELDS(fields, statusButton, toolButton, mapButton, gamemenuButton, logButton, uiRootCanvasGroup,
                  inputControllerPrefab, sePrefab, startScenes, m_onStageEnter, m_onStageExit);
    ENGINE_OPERATIONS(fields, doMoveStage, escToOpenGameMenu, setForceActiveOtherUI, forceDeactiveOtherUI);
}

engine::Task<> GameSystem::init() {
    SceneChain::provideInputController(inputControllerPrefab);
    startStageName = defaultStartStageName;
    enterExitIndex = defaultStartStageEnterExitIndex;
    StageInvisibler::setVisible(false, true);
    GateKeeper::defStandard();
    takePlay();
    initGasPriceList();
    uiInit();

    co_await engine::waitUntil([] { return ItemLibrary::instance; });
    // The flag is tested first so that it is always cleared. Behind the other test, the short
    // circuit could leave it set for the next play.
    const bool isNewGame = std::exchange(Universe::isNewGame, false) || hasNeverBegun(playData);
    if (isNewGame) {
        ItemLibrary::createInitItems(playData);
        // `uiInit` showed the balance before the starting items were handed out, so it is brought
        // into range and shown again.
        setStamps(playData.stamp);
    }
    ItemLibrary::playerItemsValid(playData);
    // Not awaited: the lines below run while the stage may still be loading, so listeners to this
    // first `m_onStageEnter` cannot count on finding it.
    loadStage().forget();
    initialized = true;
    m_onStageEnter.raise();
    if (isNewGame) GateKeeper::saveNow();

    co_await engine::waitUntil([] { return InputController::initialized; });
    addButtonEvents();
}

void GameSystem::takePlay() {
    // The slot is emptied as it is read, so a play is handed over once. A hub that starts with
    // nothing in the slot loads the current play instead.
    if (auto handedOver = std::exchange(Universe::currentPlayData, std::nullopt)) {
        playData = std::move(*handedOver);
        playData.loadScriptAllGlobalVal();
    } else {
        playData = GateKeeper::loadCurrentPlay();
    }
    playData.startPlayClock();  // The title read it when it opened, however long ago.
}

void GameSystem::uiInit() {
    if (const auto& gauges = EgoGasGauge::instance) {
        playData.updateUpgradeStage();
        playData.updateTankUpgrade();
        gauges->setEgo(playData.ego.value);
        gauges->setGas(playData.gas.value);
    }
    if (UIStampView::instance) UIStampView::instance->setStamp(playData.stamp);
    if (const auto& map = UIMapView::instance) {
        map->initBindouUsed(playData);
        map->initFishingUsed(playData);
        map->initAreaUnlocked(playData);
    }
}

void GameSystem::onUpdate() {
    // Updates already arrive while `init` is waiting. Until it is done, no time is counted and
    // nobody can die.
    if (!initialized) return;
    playData.updatePlayTime();
    checkGameOver();
}

void GameSystem::onDestroy() {
    removeButtonEvents();
    engine::Tween::killAll();
}

// The sum is made in 64 bits, so it cannot overflow before `setStamps` brings it into range.
void GameSystem::stampAdd(int stamp) { setStamps(std::int64_t{playData.stamp} + stamp); }

// A price above the balance leaves nothing rather than a debt: 30 - 50 gives -20, which becomes 0.
void GameSystem::stampPay(int price) { setStamps(std::int64_t{playData.stamp} - price); }

void GameSystem::setStamps(std::int64_t balance) {
    playData.stamp = std::clamp(engine::saturate(balance), 0, PlayerDataSet::stampMax);
    if (UIStampView::instance) UIStampView::instance->setStamp(playData.stamp);
}

void GameSystem::initGasPriceList() {
    // One stamp for each unit of size, so a tank of 100 costs 100. The list is only added to, so a
    // second call would double it.
    for (const int size : PlayerDataSet::gasTankSize) gasPriceList.push_back({.maxGas = size, .price = size});
}

int GameSystem::getGasChargePrice() const {
    // Looks for an exact match. A capacity between two listed sizes finds no entry and gives 0.
    const auto entry = std::ranges::find(gasPriceList, engine::saturate(playData.gas.max), &GasPriceDataSet::maxGas);
    return entry != gasPriceList.end() ? entry->price : 0;
}

void GameSystem::checkGameOver() {
    if (playData.isDead || (!playData.doDie && playData.getCharacterStatus() != PlayDataSet::statusEmpty)) return;
    // Returns before `doDie` is cleared, so a death that was ordered stays pending while the item
    // is held and is looked at again in the next frame.
    if (BelongingDataSet::contains(playData.Items, GateKeeper::configuration().reStoneID)) return;

    playData.doDie = false;
    // Set before the swap is asked for. It ends these checks, and `requestSwap` then refuses
    // whatever is not a death.
    playData.isDead = true;
    // Has to come before `resetGauges`, which overwrites the values tested here. If both gauges
    // are empty, the ego message wins; an ordered death with both above 0 sets no message here.
    if (playData.ego.value <= 0)
        SceneController_gameover::setMessage(died_messagePlaceID, died_ego_messageID);
    else if (playData.gas.value <= 0)
        SceneController_gameover::setMessage(died_messagePlaceID, died_gas_messageID);
    resetGauges();
    doGameOver();
}

void GameSystem::doGameOver() { requestSwap({.stageName = "gameover", .cause = Cause::death}); }

// Unlike a game over, this leaves `isDead` alone, so the player can travel on from the stage it
// leads to.
void GameSystem::doDeadByPressMachine() {
    resetGauges();
    requestSwap({.stageName = "press_machine", .cause = Cause::accident});
}

/// The display is left showing what ran out. These are the values that the play is saved and resumed with.
void GameSystem::resetGauges() {
    playData.ego.value = static_cast<float>(GateKeeper::configuration().goEgo);
    playData.gas.value = static_cast<float>(GateKeeper::configuration().goGas);
}

}  // namespace Kelvara::tolvane
