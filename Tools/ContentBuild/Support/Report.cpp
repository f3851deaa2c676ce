/*
 * Collects messages from several threads, drops repeats and returns them in a steady order.
 */
#include "Tools/ContentBuild/Support/Report.h"

#include <algorithm>

#include "Tools/ContentBuild/Support/Files.h"

namespace content {

void Report::add(std::string message) {
    const std::scoped_lock lock(mutex);
    if (std::ranges::find(messages, message) == messages.end()) messages.push_back(std::move(message));
}

std::vector<std::string> Report::mistakes() const {
    const std::scoped_lock lock(mutex);
    // Messages arrive in whatever order the threads reach them, so a copy is sorted.
    std::vector<std::string> sorted = messages;
    std::ranges::sort(sorted, naturallyBefore);
    return sorted;
}

}  // namespace content
