#include "Tests/RandomPlay/Census.h"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/WaitingTasks.h"
#include "Engine/Platform/Devices.h"
#include "Engine/Scene/Scenes.h"

namespace Kelvara::tolvane {
namespace {

std::size_t heapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

void requireAtMost(std::size_t count, std::size_t limit, std::string_view what) {
    if (count > limit) throw std::runtime_error(fmt::format("{} {}, where {} would do.", count, what, limit));
}

}  // namespace

Census Census::take() {
    Census census{.sounds = engine::mixer().audible().size(),
                  .isRumbling = engine::service<engine::Devices>().rumble != engine::Rumble{},
                  .tasks = engine::waitingTaskCount(),
                  .heapBytes = heapInUse()};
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
