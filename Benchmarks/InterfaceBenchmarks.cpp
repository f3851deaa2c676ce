// What the interface costs: a list at two lengths to show how it scales, shown and hidden, with the mouse over it.

#include "Benchmarks/Allocations.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Content.h"
#include "Engine/Platform/Devices.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Application.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollView.h"

namespace engine {
namespace {

// The scroll view finds its content by name, so the child must keep the name `Content`.
constexpr auto listDescription = R"({"Canvas": {}, "children": [
    {"name": "UICamera", "Camera": {"halfHeight": 512}},
    {"CanvasGroup": {}, "Clipper": {}, "ScrollView": {"content": "Content"}, "children": [
        {"name": "Content", "Box": "top-edge", "VerticalLayout": {"stretch": true, "fit": true}}]}]})";

// The small picture is no raycast target, which leaves the pointer to the row's button.
constexpr auto rowDescription = R"({"Box": {"size": 96}, "Image": {}, "Button": {}, "children": [
    {"Box": {"anchor": "left", "size": 80}, "Image": {"raycastTarget": false}}, {"Text": "A clockwork frog"}]})";

class List {
public:
    List() {
        provide<Clock, SimulatedClock>();
        content().addDocument("template", "list", Json::parse(listDescription));
        content().addDocument("template", "row", Json::parse(rowDescription));
        root = instantiate(Template("list"));
        // Sent once; no later event moves the mouse away from this position.
        service<Devices>().push(MouseMoveEvent{{960, 540}});
    }

    // Replaces all rows, then runs two frames, which `listRefill` therefore measures as well.
    void fill(std::int64_t rowCount) {
        Object& rows = root->getInChildren<ScrollView>()->content->object();
        for (const auto& row : rows.children()) row->destroy();
        const Template row("row");
        for (std::int64_t i = 0; i < rowCount; ++i) instantiate(row, &rows);
        application.simulate(2);
    }

    // Declared before `root` so that it is built before the constructor's body uses its services,
    // and destroyed only after `root` has let go of the list.
    Application application;
    Ref<Object> root;
};

// The `shown` case leaves out composing, so the difference between `drawn` and `shown` is what
// composing costs. The `hidden` case does compose, and shows what an unseen list still costs.
void listFrame(benchmark::State& state, bool isShown, bool isDrawn) {
    List list;
    list.root->getInChildren<CanvasGroup>()->setShown(isShown);
    list.fill(state.range());
    list.application.simulate();
    // Composed once in every case, so that first-time work falls outside the measurement.
    service<Renderer>().compose();
    const CountAllocations count(state);
    for (auto _ : state) {
        list.application.simulate();
        if (isDrawn) service<Renderer>().compose();
    }
}

// The first iteration fills an empty list; each later one also destroys the rows of the one
// before.
void listRefill(benchmark::State& state) {
    List list;
    for (auto _ : state) list.fill(state.range());
}

BENCHMARK_CAPTURE(listFrame, hidden, false, true)->Arg(50)->Arg(500);
BENCHMARK_CAPTURE(listFrame, shown, true, false)->Arg(50)->Arg(500);
BENCHMARK_CAPTURE(listFrame, drawn, true, true)->Arg(50)->Arg(500);
BENCHMARK(listRefill)->Arg(50)->Arg(500);

}  // namespace
}  // namespace engine
