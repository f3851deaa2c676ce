/*
 * Starts a play in a chosen stage with chosen progress, then drives the cart and reports where it
 * is. `beginIn` prepares the hub and the play data by hand, and `continueIn` adds the wait for the
 * stage. The waits share `isAtRest`, which reads the `instance` pointers of the running scene
 * controllers, so the hub has to be loaded before a test drives or asks for its stop.
 */
#include "Engine/Core/Content.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Script/Variables.h"
#include "Engine/UI/Image.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"
#include "Scripts/SceneControllers/Player/Player.h"
#include "Scripts/SceneControllers/Player/PlayerNaviPoint.h"
#include "Scripts/UI/Overlays/StageInvisibler.h"
#include "Tests/Support/Game.h"

namespace Kelvara::tolvane {
namespace {

PlayDataSet playWith(const Progress& progress) {
    PlayDataSet play;
    ItemLibrary::createInitItems(play);
    play.playTime = 1;
    play.ego.value = progress.ego;
    play.gas.value = progress.gas;
    // Without a given number the stamps keep the value that the new `PlayDataSet` has.
    play.stamp = progress.stamps.value_or(play.stamp);
    // A given count replaces that of a starting item and is not added to it: 5 given over 2 makes
    // 5. An unknown key throws in `itemID`.
    for (const auto& [key, count] : progress.items) play.Items[Game::itemID(key)] = {Game::itemID(key), count};
    play.playMakerIntVariables = progress.variables;
    play.playMakerIntGlobalVariables = progress.globals;
    play.itemUseIDs = progress.itemUses;
    return play;
}

bool isAtRest() {
    const auto& hub = GameSystem::instance;
    if (!hub || hub->firstStarting || hub->isStageLoading || !Stage::instance) return false;
    // A stage without a player can be at rest too, so a missing `Player` doesn't hold up the wait.
    if (Player::instance && (!Player::instance->initialized || Player::instance->isDriving())) return false;
    // The overlay must be wholly clear. At an alpha of 0.01 it still counts as fading.
    return StageInvisibler::instance->get<engine::Image>()->color.a == 0;
}

}  // namespace

void Game::continueIn(const std::string& stage, int entrance, const Progress& progress) {
    beginIn(stage, entrance, progress);
    waitForStage(stage);
}

void Game::beginIn(const std::string& stage, int entrance, const Progress& progress) {
    requireScene(stage);
    // Loaded by hand, the scene has woken but not started, so the hub can still be told where to begin.
    engine::scenes().load("System");
    engine::scenes().onPhase(engine::Phase::loading);
    // The one start scene is tied to the variable "test|start", which is set to 1 below. It must
    // be in place before `run` lets the hub start, and is erased afterwards so that the play under
    // test doesn't keep it.
    GameSystem::instance->startScenes = {{"test", "start", stage}};
    Universe::currentPlayData = playWith(progress);
    Universe::currentPlayData->saveScriptVal("test|start", 1);
    run();
    play().playMakerIntVariables.erase("test|start");
    GameSystem::instance->enterExitIndex = entrance;
    run();
}

void Game::waitForStage(std::string_view name) {
    // Rest alone isn't enough, since the stage being left may still be at rest when the wait
    // begins. The name has to match as well.
    waitUntil(fmt::format("the cart is at rest in \"{}\"", name), [&] { return isAtRest() && stage() == name; });
    run();  // The overlay learns of the arrows a frame after they appear.
}

void Game::drive(std::string_view arrow) {
    tap(fmt::format("navi_arrow_{}", arrow));
    waitUntil("the cart is at rest", isAtRest);
    run();
}

std::string Game::stage() const { return GameSystem::instance ? GameSystem::instance->currentStageName : ""; }

// The positions must be exactly equal, so a cart between two points gives an empty name. Without a
// player the first point is returned.
std::string Game::stop() const {
    for (const auto& point : Stage::instance->object().getAllInChildren<PlayerNaviPoint>()) {
        if (!Player::instance || Player::instance->object().position() == point->object().position())
            return point->object().name;
    }
    return {};
}

PlayDataSet& Game::play() const { return currentPlay(); }

int Game::global(std::string_view name) const { return engine::globals().get<int>(name); }

// The key is compared with the item's `icon`, and the first match wins. An unknown key throws, so
// in `countOf` a misspelt key can't pass for a count of zero.
int Game::itemID(std::string_view key) {
    const auto& items = ItemLibrary::getItemLibrary();
    const auto item = std::ranges::find(items, key, &ItemDataSet::icon);
    if (item == items.end()) throw std::runtime_error(fmt::format("There is no item \"{}\"", key));
    return item->id;
}

int Game::countOf(std::string_view key) const { return BelongingDataSet::getItemCount(play().Items, itemID(key)); }

}  // namespace Kelvara::tolvane
