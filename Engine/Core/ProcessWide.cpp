/*
 * Collects the callbacks that restore variables and runs them in the order they were added.
 */
#include "Engine/Core/ProcessWide.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& resets() {
    // Made by the first call, so constants in other source files can register during start-up in
    // whatever order they are initialized.
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void ProcessWide::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ProcessWide::resetAll() {
    for (const auto& reset : resets()) reset();
}

}  // namespace engine
