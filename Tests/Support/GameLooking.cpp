/*
 * Finds objects by path and tells a test what a player could see of them, press or read. The
 * lookups go through `sight`, and `tryFind` chooses among several objects that fit one path.
 * `find` builds on it for callers that need an object, and `waitUntilPressable` runs frames until
 * the chosen one takes a press.
 */
#include <fmt/format.h>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Sight.h"

namespace Kelvara::tolvane {

using namespace engine;

Ref<Object> Game::tryFind(std::string_view path) const {
    const std::vector<Ref<Object>> fitting = sight::objectsAt(path);
    if (fitting.empty()) return {};
    // Tuples compare from the left and false is less than true, so a pressable object beats one
    // that is merely shown, and a shown one beats one that is merely active. Of equals the first
    // in scene and tree order wins.
    return *std::ranges::max_element(fitting, {}, [](const Ref<Object>& object) {
        return std::tuple(sight::pressPointOf(*object).has_value(), sight::isShown(*object), object->isActive());
    });
}

Ref<Object> Game::find(std::string_view path) const {
    const Ref<Object> found = tryFind(path);
    // Callers dereference the result unchecked, so `fail` must not return.
    if (!found) fail(fmt::format("There is no object \"{}\"", path));
    return found;
}

bool Game::isShown(std::string_view path) const {
    return std::ranges::any_of(sight::objectsAt(path), [](const Ref<Object>& each) { return sight::isShown(*each); });
}

bool Game::canPress(std::string_view path) const {
    const Ref<Object> found = tryFind(path);
    return found && sight::pressPointOf(*found);
}

Vec2 Game::positionOf(std::string_view path) const {
    const Ref<Object> found = find(path);
    return sight::pressPointOf(*found).value_or(sight::middleOf(*found));
}

std::string Game::textOf(std::string_view path) const {
    return fmt::to_string(fmt::join(sight::textsIn(*find(path)), "\n"));
}

std::string Game::shownText() const {
    std::vector<std::string> texts;
    for (const auto& scene : scenes().all()) {
        for (const auto& top : scene->topObjects()) std::ranges::move(sight::textsIn(*top), std::back_inserter(texts));
    }
    return fmt::to_string(fmt::join(texts, "\n"));
}

void Game::waitUntilPressable(std::string_view path) {
    constexpr int framesBetweenLooks = 3;
    const auto isPressable = [&] { return canPress(path) && !input().arePressesRefused(); };
    for (const double end = Time::now() + patience; !isPressable(); run(framesBetweenLooks)) {
        // `continue` still runs the loop's three frames. Pressability is tested once more after
        // them, before the deadline can end the wait.
        if (Time::now() < end) continue;
        const Ref<Object> found = find(path);
        fail(fmt::format("Gave up waiting to press {}, which {}", found->label(), sight::whyNotPressable(*found)));
    }
}

}  // namespace Kelvara::tolvane
