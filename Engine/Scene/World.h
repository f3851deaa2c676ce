#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

/// Takes objects through their lives: calls their components' hooks at the right moments, and destroys them safely.
/// Game code has no need of it.
class World final : public Service {
public:
    /// Grows whenever an object comes, goes, changes its place in the tree or is switched, or a component is switched.
    /// Whoever caches something about the tree can compare it.
    std::uint64_t treeVersion() const { return version; }
    void noteTreeChange() { ++version; }

    /// Brings the components at and below `top` into line with their objects' activity: wakes all, then enables all.
    void refresh(Object& top);
    void refresh(Component& component);

    void destroyLater(Object& object);
    /// Disables the batch, marks it dead, cancels its tasks and calls its destroy hooks.
    void destroyNow(const std::vector<Ref<Object>>& tops);
    /// Keeps an object's memory to the end of the frame.
    void bury(std::unique_ptr<Object> object);
    /// Carries out the deferred destructions, and those that they ask for, and frees the memory.
    void finishDestruction();

    void tellPause(bool isPaused);
    void onPhase(Phase phase) override;

private:
    static void listComponents(const Object& top, std::vector<Component*>& list);
    void startPending();
    void tick(Component::Tick tick, void (Component::*hook)());

    std::uint64_t version = 0;
    std::vector<Component*> refreshing;
    std::vector<Component*> unstarted;
    std::array<std::vector<Component*>, Component::tickCount> ticking;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
};

inline World& world() { return service<World>(); }

}  // namespace engine
