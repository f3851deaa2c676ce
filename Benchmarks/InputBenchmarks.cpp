// What a frame of input costs, from the devices to the stage's taps, at rest and with every device in motion.

#include "Benchmarks/Allocations.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Content.h"
#include "Engine/Platform/Devices.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scenes.h"

namespace engine {
namespace {

// One scene with both targets for input: a collider that receives taps, and a canvas with the
// virtual cursor.
constexpr auto sceneDescription = R"([{"InputController": {}}, {"Camera": {}}, {"Collider": [4, 4], "TapReciever": {}},
    {"Canvas": {}, "children": [{"name": "UICamera", "Camera": {"halfHeight": 512}},
        {"Box": "bottom-left", "VirtualCursor": {}, "VirtualMouseManager": {"_virtualMouse": "."}}]}])";

// Must be called with alternating values to keep every device changing: the mouse then jumps
// between x 900 and 1000, the stick between 1 and -1, and the button and the touch begin and end
// in turn.
void useEveryDevice(bool isDown) {
    Devices& devices = service<Devices>();
    const Vec2 position(isDown ? 900 : 1000, 500);
    devices.push(MouseMoveEvent{position});
    devices.push(GamepadStickEvent{GamepadStick::Left, {isDown ? 1 : -1, 0}});
    devices.push(GamepadButtonEvent{GamepadButton::East, isDown ? 1.0F : 0.0F});
    devices.push(TouchEvent{0, isDown ? TouchPhase::Began : TouchPhase::Ended, position});
}

void inputFrame(benchmark::State& state, bool isBusy) {
    Application application;
    provide<Clock, SimulatedClock>();
    content().addDocument("scene", "stage", Json::parse(sceneDescription));
    scenes().load("stage");
    // Sent in the idle case too, so that the two cases differ only in the motion.
    service<Devices>().push(GamepadChangeEvent{true});
    // `isDown` lives in the closure and is flipped before it is used, so the first busy step
    // presses and the second lets go.
    auto step = [&, isDown = false]() mutable {
        if (isBusy) useEveryDevice(isDown = !isDown);
        application.simulate();
    };
    // Ten is even, so a busy run starts its measurement with the button and the touch released.
    for (int warmUp = 0; warmUp < 10; ++warmUp) step();
    const CountAllocations count(state);
    for (auto _ : state) step();
}

BENCHMARK_CAPTURE(inputFrame, idle, false);
BENCHMARK_CAPTURE(inputFrame, busy, true);

}  // namespace
}  // namespace engine
