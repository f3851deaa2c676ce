#include "Tests/RandomPlay/Census.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/WaitingTasks.h"
#include "Engine/Platform/Devices.h"
#include "Engine/Render/Glyphs.h"
#include "Engine/Scene/Scenes.h"
#include "Tests/Support/Heap.h"

namespace Kelvara::tolvane {
namespace {

/// The glyph atlas serves every application in the process, and so goes on filling over many rounds. It grows in steps
/// of a page or a face, each larger than any slack for noise, up to its bound; what it holds is left out.
std::size_t heapOfTheGame() { return heapInUse() - engine::Glyphs::shared().bytes(); }

void requireAtMost(std::size_t count, std::size_t limit, std::string_view what) {
    if (count > limit) throw std::runtime_error(fmt::format("{} {}, where {} would do.", count, what, limit));
}

}  // namespace

Census Census::take() {
    Census census{.sounds = engine::mixer().audible().size(),
                  .isRumbling = engine::service<engine::Devices>().rumble != engine::Rumble{},
                  .tasks = engine::waitingTaskCount(),
                  .heapBytes = heapOfTheGame()};
    for (const auto& scene : engine::scenes().all()) {
        for (const auto& top : scene->topObjects())
            top->forEachInTree(engine::Search::includeInactive,
                               [&](auto& object) { ++census.objects[object.label()]; });
    }
    return census;
}

void Census::requireNoGrowthSince(const Census& before) const {
    for (const auto& [path, count] : objects)
        requireAtMost(count, before.objects.contains(path) ? before.objects.at(path) : 0, "of " + path);
    requireAtMost(tasks, before.tasks, "tasks");
    requireAtMost(sounds, std::max<std::size_t>(before.sounds, 1), "sounds");  // The music may have been turned up.
    requireAtMost(isRumbling, before.isRumbling, "rumbles");
}

void Census::requireNoPileUp() const {
    constexpr int longestList = 100;
    constexpr int mostTasks = 40;
    for (const auto& [path, count] : objects) requireAtMost(count, longestList, "of " + path);
    requireAtMost(tasks, mostTasks, "tasks");
}

}  // namespace Kelvara::tolvane
