/*
 * Drives component hooks from the state of the tree and the phases of the frame. `refresh` wakes,
 * enables and disables components and enters them in `unstarted` and `ticking`; `startPending` and
 * `tick` later walk those lists. `destroyNow` ends objects at once but only moves them to the
 * graveyard, so raw pointers in the lists stay valid until `finishDestruction` removes the dead
 * ones and frees the memory.
 */
#include "Engine/Scene/World.h"

#include <ranges>

#include "Engine/Scene/Scenes.h"

namespace engine {

// Hooks may change anything, so every walk here runs over a list made beforehand and looks at each component's state
// afresh. The pointers hold because memory is freed only by `finishDestruction`.
void World::listComponents(const Object& top, std::vector<Component*>& list) {
    top.forEachInTree(Search::includeInactive, [&](const Object& object) {
        for (const auto& component : object.components()) list.push_back(component.get());
    });
}

void World::refresh(Object& top) {
    top.updateActiveFlags();
    noteTreeChange();
    // Switching an object is common enough to be worth no allocation: nested calls share one stack.
    const std::size_t first = refreshing.size();
    listComponents(top, refreshing);
    const std::size_t end = refreshing.size();
    for (std::size_t i = first; i < end; ++i) {
        Component& component = *refreshing[i];
        if (component.object().isActive() && !std::exchange(component.awake, true))
            guarded(&component, [&] { component.onWake(); });
    }
    // A second pass, so that every `onWake` in the tree has run before the first `onEnable`.
    for (std::size_t i = first; i < end; ++i) refresh(*refreshing[i]);
    refreshing.resize(first);
}

void World::refresh(Component& component) {
    const bool shouldRun = component.awake && component.enabled && component.object().isActive();
    // The new state is stored before the hook runs, so a hook that switches the component again is
    // compared with the current state, and an unchanged state calls nothing.
    if (std::exchange(component.running, shouldRun) == shouldRun) return;
    noteTreeChange();
    if (!shouldRun) return guarded(&component, [&] { component.onDisable(); });

    // Switching off and on before the start lists a component twice; `started` still limits
    // `onStart` to one call.
    if (!component.started) unstarted.push_back(&component);
    for (std::size_t tick = 0; tick < ticking.size(); ++tick) {
        Component::Listing& listing = component.listings[tick];
        // A disabled component stays listed until the next `tick` sweeps it out, so `isListed`
        // prevents a second entry, and a second call per tick, if it is enabled again before that.
        if (listing.isWanted && !std::exchange(listing.isListed, true)) ticking[tick].push_back(&component);
    }
    guarded(&component, [&] { component.onEnable(); });
}

void World::startPending() {
    // The size is read afresh each time, so components that an `onStart` enables are started in
    // this same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component& component = *unstarted[i];
        if (component.running && !std::exchange(component.started, true))
            guarded(&component, [&] { component.onStart(); });
    }
    unstarted.clear();
}

void World::tick(Component::Tick tick, void (Component::*hook)()) {
    startPending();
    std::vector<Component*>& list = ticking[tick];
    // The count is fixed beforehand: components that join the list during the walk wait for the
    // next tick.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (component.running && component.started) guarded(&component, [&] { (component.*hook)(); });
    }
    // Entries leave only after the walk, which keeps its indices valid. Clearing `isListed` lets
    // `refresh` add the component again later.
    std::erase_if(list, [tick](Component* component) {
        Component::Listing& listing = component->listings[tick];
        listing.isListed = listing.isWanted && component->running;
        return !listing.isListed;
    });
}

void World::destroyLater(Object& object) { doomed.emplace_back(&object); }

void World::destroyNow(const std::vector<Ref<Object>>& tops) {
    std::vector<Object*> dying;
    for (const Ref<Object>& top : tops)
        if (top && !std::exchange(top->isDying, true)) dying.push_back(top.get());
    for (Object* top : dying) refresh(*top);

    std::vector<Object*> batch;
    for (Object* top : dying) {
        top->forEachInTree(Search::includeInactive, [&](Object& object) {
            // With both a parent and its child among the tops, the child's tree was already
            // collected through the parent. The whole batch is marked dead before any task is
            // cancelled or destroy hook runs.
            if (!object.isAlive()) return;
            object.isDying = true;
            object.life().markDead();
            batch.push_back(&object);
        });
    }
    for (Object* object : batch) object->life().cancelTasks();
    for (Object* object : batch)
        for (const auto& component : object->components())
            if (component->awake) guarded(component.get(), [&] { component->onDestroy(); });
    for (Object* top : dying | std::views::reverse)
        if (top->holder) bury(top->detach());
    noteTreeChange();
}

void World::bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }

void World::finishDestruction() {
    while (!doomed.empty()) destroyNow(std::exchange(doomed, {}));
    if (graveyard.empty()) return;
    const auto isDead = [](const Component* component) { return !component->isAlive(); };
    // The lists must lose their dead components before the graveyard is cleared, or they would
    // keep dangling pointers.
    std::erase_if(unstarted, isDead);
    for (auto& list : ticking) std::erase_if(list, isDead);
    graveyard.clear();
}

void World::tellPause(bool isPaused) {
    std::vector<Component*> all;
    for (const auto& scene : scenes().all()) listComponents(*scene->root, all);
    for (Component* component : all)
        if (component->running) guarded(component, [&] { component->onPause(isPaused); });
}

void World::onPhase(Phase phase) {
    switch (phase) {
        case Phase::input: return startPending();
        case Phase::fixedUpdate: return tick(Component::fixedTick, &Component::onFixedUpdate);
        case Phase::update: return tick(Component::updateTick, &Component::onUpdate);
        case Phase::lateUpdate: return tick(Component::lateTick, &Component::onLateUpdate);
        case Phase::destruction: return finishDestruction();
        default: return;
    }
}

}  // namespace engine
