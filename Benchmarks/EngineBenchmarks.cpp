// What a frame costs for each waiting task, running tween and updating object, at two sizes to show how it scales.

#include "Benchmarks/Allocations.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Content.h"
#include "Engine/Scene/Application.h"
#include "Engine/Tween/Tweens.h"

namespace engine {
namespace {

// Does next to nothing, so the figure is mostly the cost of reaching each object's update.
class Spinner final : public Component {
    void onUpdate() override { object().localAngles.z += Time::delta(); }
};

ENGINE_COMPONENT(Spinner);

// Never finishes. Each round passes through four kinds of wait; the last holds until the frame
// count is a multiple of 3, so a task that reaches it at frame 7 goes on at frame 9.
Task<> waitForEver(Ref<Owner>) {
    for (;;) {
        co_await nextFrame();
        co_await nextFixedStep();
        co_await delay(0.05F);
        co_await waitUntil([] { return Time::frameCount() % 3 == 0; });
    }
}

// Makes as many objects as the benchmark's argument says and hands each to `setUp`. The ten frames
// before the count keep first-time work out of it.
void frames(benchmark::State& state, std::string_view description, void (*setUp)(const Ref<Object>&)) {
    Application application;
    provide<Clock, SimulatedClock>();
    content().addDocument("template", "subject", Json::parse(description));
    for (int i = 0; i < state.range(); ++i) setUp(instantiate(Template("subject")));
    application.simulate(10);
    const CountAllocations count(state);
    for (auto _ : state) application.simulate();
}

void addTask(const Ref<Object>& object) { waitForEver(object).forget(); }
// Endless, so that no tween ends and lightens the load during the measurement.
void addTween(const Ref<Object>& object) { tweenScale(object, Vec3(2), 1).loops(Tween::endless, LoopType::yoyo); }
void addNothing(const Ref<Object>&) {}

BENCHMARK_CAPTURE(frames, waitingTasks, "{}", addTask)->Arg(300)->Arg(3000);
BENCHMARK_CAPTURE(frames, runningTweens, "{}", addTween)->Arg(300)->Arg(3000);
// The work comes from the component in the description, so there is nothing to add.
BENCHMARK_CAPTURE(frames, updatingObjects, R"({"Spinner": {}})", addNothing)->Arg(300)->Arg(3000);

}  // namespace
}  // namespace engine
