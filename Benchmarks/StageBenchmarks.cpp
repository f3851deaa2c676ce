// What each shipped stage costs: a frame of it, at rest and driving, and the swap that leads into it.

#include "Benchmarks/Allocations.h"
#include "Engine/Core/Content.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"
#include "Scripts/SceneControllers/Player/Player.h"
#include "Scripts/SceneControllers/Player/Waypoints.h"
#include "Tests/Support/Game.h"

namespace Kelvara::tolvane {
namespace {

using namespace engine;

constexpr float secondsToSettle = 10;

/// The game's frame and the collecting of its triangles, with the gauges kept full.
void measureFrames(benchmark::State& state, Game& game) {
    const auto frame = [&]() -> const Geometry& {
        game.play().ego.setFull();
        game.play().gas.setFull();
        game.run();
        return service<Renderer>().compose();
    };
    for (const double end = Time::now() + secondsToSettle; Time::now() < end;) frame();
    state.counters["batches"] = static_cast<double>(frame().batches.size());
    const CountAllocations count(state);
    for (auto _ : state) frame();
}

void idleFrame(benchmark::State& state, const std::string& stage) {
    Game game;
    game.beginIn(stage);
    measureFrames(state, game);
}

void drivingFrame(benchmark::State& state, const std::string& stage) {
    constexpr float endlessCrawl = 1e-5F;
    Game game;
    game.beginIn(stage);
    game.wait(secondsToSettle);
    if (Player::instance) {
        Player::instance->speed = endlessCrawl;
        Player::instance->moveTo(Stage::instance->object().getInChildren<Waypoints>(), true);
    }
    measureFrames(state, game);
    if (!Player::instance || !Player::instance->isDriving()) state.SetLabel("no cart drives here");
}

/// From the request until the cart has driven in: the save, both scenes, and reading and sending the new pictures.
void swapInto(benchmark::State& state, const std::string& stage) {
    constexpr float secondsToArrive = 2;
    Window window("", Window::Kind::Offscreen);
    Game game;
    Screen::attach(window, true);
    game.continueIn("home_desk");
    const auto travelTo = [&](const std::string& name) {
        game.play().ego.setFull();
        game.play().gas.setFull();
        GameSystem::moveStage(name, 0);
        game.wait(secondsToArrive);
        service<Renderer>().present(window);
    };
    travelTo(stage);  // The driver compiles its shaders when it first draws.
    for (auto _ : state) {
        state.PauseTiming();
        travelTo(stage == "quay" ? "market" : "quay");
        state.ResumeTiming();
        travelTo(stage);
    }
}

/// A stage is any scene that is not in the project's own list.
std::vector<std::string> shippedStages() {
    const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const Json index = Json::parse(readFile(buildFolder / "Content/index.json"));
    const auto others = fromJson<std::vector<std::string>>(index["project"]["scenes"]);
    std::vector<std::string> stages;
    for (const auto& [name, entry] : index["scene"].asObject())
        if (std::ranges::count(others, name) == 0) stages.push_back(name);
    return stages;
}

bool registerForEveryStage(const std::string& name, void (*measure)(benchmark::State&, const std::string&),
                           int iterations, benchmark::TimeUnit unit) {
    for (const std::string& stage : shippedStages())
        benchmark::RegisterBenchmark((name + '/' + stage).c_str(), measure, stage)->Iterations(iterations)->Unit(unit);
    return true;
}

[[maybe_unused]] const bool areRegistered =
    registerForEveryStage("idleFrame", idleFrame, 3000, benchmark::kMicrosecond) &&
    registerForEveryStage("drivingFrame", drivingFrame, 3000, benchmark::kMicrosecond) &&
    registerForEveryStage("swapInto", swapInto, 5, benchmark::kMillisecond);

}  // namespace
}  // namespace Kelvara::tolvane
