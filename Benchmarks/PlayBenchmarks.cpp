// What grows with a play: the save, and the rows of the bag.

#include <benchmark/benchmark.h>

#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/UI/Items/Inventory.h"
#include "Tests/Support/Game.h"

namespace Kelvara::tolvane {
namespace {

/// More than a finished play holds: every item, and more names in each list than the content has.
void finish(PlayDataSet& play) {
    constexpr int messages = 300;
    constexpr int variables = 150;
    constexpr int places = 40;
    for (const ItemDataSet& item : ItemLibrary::getItemLibrary()) {
        play.Items[item.id] = {item.id, 1};
        play.setObtained(item.id);
    }
    for (int i = 0; i < messages; ++i) play.messageMemorys.push_back(fmt::format("boarding_hall|some_message_{}", i));
    for (int i = 0; i < variables; ++i) play.saveScriptVal(fmt::format("boarding_hall|counter_{}", i), i);
    for (int i = 0; i < places; ++i) {
        const std::string name = fmt::format("some_place_{}", i);
        for (auto* list : {&play.pickupedIDs, &play.itemUseIDs, &play.areaUnlocked}) list->push_back(name);
        play.setAchievement(name, {i, 1, 1, 1});
    }
}

/// The processor time includes writing the file; the rest of the real time is the wait for the disk.
void saveFinishedPlay(benchmark::State& state) {
    constexpr int slots = 3;
    Game game;
    game.continueIn("quay");
    finish(game.play());
    for (int slot = 0; slot < slots; ++slot) GateKeeper::saveToSaveSlot(game.play(), slot, 0);
    for (auto _ : state) GateKeeper::saveNow();
    state.counters["bytes"] = static_cast<double>(GateKeeper::loadAllDataCode().size());
}

/// Makes the rows anew and lays them out.
void bagRows(benchmark::State& state) {
    Game game;
    game.continueIn("quay");
    ItemListDataSet list;
    for (const ItemDataSet& item : ItemLibrary::getItemLibrary() | std::views::take(state.range()))
        list.items[item.id] = 1;
    Inventory::instance->open(list, false);
    for (auto _ : state) {
        Inventory::instance->updateItems({}, list, false);
        game.run();
    }
}

BENCHMARK(saveFinishedPlay)->Unit(benchmark::kMillisecond);
BENCHMARK(bagRows)->Arg(6)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kelvara::tolvane
