// What a frame of the shipped game costs during a fight with a fish. A lever that is let go shakes, which starts a
// tween about once a second; one that is held starts nothing, and then nothing is allocated.

#include "Benchmarks/Allocations.h"
#include "Engine/UI/Button.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Fishing/FishingDraggableLever.h"
#include "Scripts/UI/Fishing/UIFishing.h"
#include "Scripts/UI/Items/UIMassItemSelector.h"
#include "Tests/Support/Game.h"

namespace Kelvara::tolvane {

namespace {

using namespace engine;

constexpr int hookID = static_cast<int>(FishingFishHooks::FishHook0);
constexpr int screwID = 200000016;

/// Opens the fishing screen over a fish that never tires, and casts.
void cast(UIFishing& screen) {
    PlayDataSet& play = GameSystem::instance->playData;
    for (const int id : {hookID, screwID}) BelongingDataSet::addItem(play.Items, {id, 1});
    play.saveScriptVal(screen.firstHelpDispedKey, 1);
    screen.fishAry = {{.life = 1e9F, .struggleID = "drowsy", .hooks = {{}}, .baits = {{screwID, 0, 1}}}};
    screen.doOpen();
    screen.uiItemSets.front().downButton->onClick.raise();
    screen.baitButton->onClick.raise();
    UIMassItemSelector::instance->onButtonClick(screwID);
    screen.selectPanelOkButton->onClick.raise();
}

void fishingFight(benchmark::State& state, bool isLeverHeld) {
    Game game;
    game.continueIn("pier_reed");

    UIFishing& screen = *UIFishing::instance;
    cast(screen);
    while (screen.isFishing && !screen.isHitWaitMode) game.run();
    screen.leverDraggable->onClick.raise();
    game.run(2);
    for (const float trigger : {isLeverHeld ? 1.0F : 0.0F, 0.0F}) {
        game.hold(GamepadButton::LeftTrigger, trigger);
        game.run(12);
    }
    game.run(300);

    const CountAllocations count(state);
    for (auto _ : state) game.run();
    if (!screen.isFishing || !screen.isFishLifeMode) state.SkipWithError("the fight did not last");
}

BENCHMARK_CAPTURE(fishingFight, leverHeld, true);
BENCHMARK_CAPTURE(fishingFight, leverLetGo, false);

}  // namespace

}  // namespace Kelvara::tolvane
