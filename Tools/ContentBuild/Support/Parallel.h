#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace content {

/// Calls `work` for every item, on all cores, and returns when all calls have. `work` must not throw.
template <class Items, class Work>
void inParallel(Items&& items, Work work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < items.size(); index = next++) work(items[index]);
    };
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(cores, items.size())) workers.emplace_back(takeTurns);
}

}  // namespace content
