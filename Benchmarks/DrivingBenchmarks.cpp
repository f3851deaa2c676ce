// What a frame of the whole game costs while the cart drives along the quay, drawing aside.

#include <filesystem>

#include "Benchmarks/Allocations.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Content.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Player/Player.h"
#include "Scripts/SceneControllers/Player/Waypoints.h"

namespace Kelvara::tolvane {
namespace {

// Measures one simulated frame at a time after three rounds of settling: the first scene, the move
// to the quay, and the start of the drive.
void drivingFrame(benchmark::State& state) {
    constexpr int framesToSettle = 300;
    constexpr float endlessCrawl = 1e-5F;
    const std::filesystem::path buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path dataFolder = buildFolder / "benchmark-data";
    // Emptied first, so that no run starts from what an earlier one stored.
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directory(dataFolder);

    engine::Application application;
    engine::provide<engine::Clock, engine::SimulatedClock>();
    engine::provide<engine::Preferences>(dataFolder);
    engine::content().mount(buildFolder / "Content");
    engine::scenes().load("System");
    application.simulate(framesToSettle);
    GameSystem::moveStage("quay", 0);
    application.simulate(framesToSettle);
    // The tiny speed keeps the drive from reaching its end while frames are being measured.
    Player::instance->speed = endlessCrawl;
    Player::instance->moveTo(engine::scenes().find("depot_end_pump")->get<Waypoints>(), true);
    application.simulate(framesToSettle);

    PlayDataSet& play = GameSystem::instance->playData;
    // Made after all the settling, so that allocations from loading are not counted.
    const CountAllocations count(state);
    for (auto _ : state) {
        // Refilled before each frame so that neither gauge runs down over the 6000 frames; the
        // refill is part of the measured time.
        play.ego.setFull();
        play.gas.setFull();
        application.simulate();
    }
}

BENCHMARK(drivingFrame)->Iterations(6000);

}  // namespace
}  // namespace Kelvara::tolvane
