/*
 * Lists the surfaces of a canvas in drawing order, parents before children. Each object gets its
 * own copy of the surface, so what its widgets change reaches its descendants but not its
 * siblings. Objects that ask to be lifted wait in a list until the rest is done.
 */
#include "Engine/UI/CanvasWalk.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Interface.h"

namespace engine {

void CanvasWalk::collect(const Object& root, Filter matters) {
    stops.clear();
    independent.clear();
    // Must be complete before the descent, which consults it before skipping a hidden branch.
    for (const Ref<CanvasGroup>& group : service<Interface>().groups)
        if (group && group->ignoreParentGroups && group->isRunning()) independent.push_back(&group->object());

    descend(root, {.toWorld = root.parent() ? root.parent()->localToWorld() : Affine()}, matters);
    while (!lifted.empty()) {
        // Searched anew each round, because a lifted branch can add further ones. Equal orders
        // keep the order in which they were found.
        const auto lowest = std::ranges::min_element(lifted, {}, &Lifted::order);
        // A copy, since both the erasure and the descent change the list.
        const Lifted next = *lowest;
        lifted.erase(lowest);
        descend(*next.object, next.inherited, matters);
    }
}

/// `surface` comes in as the parent's.
void CanvasWalk::descend(const Object& object, Surface surface, Filter matters) {
    surface.toWorld = surface.toWorld * object.localToParent();
    if (const Box* box = Box::find(object); box && !box->widgets().empty()) {
        surface.rect = box->rect();
        for (const Widget* widget : box->widgets())
            if (widget->isRunning()) widget->passDown(surface);
        if (matters(surface))
            stops.push_back({box, surface});
        else if (std::ranges::none_of(independent, [&](const Object* other) { return other->isBelow(object); }))
            return;
    }
    for (const auto& child : object.children())
        if (child->isActive() && !lift(*child, surface)) descend(*child, surface, matters);
}

/// Puts the object off until the rest is done, if it asks for that.
bool CanvasWalk::lift(const Object& object, const Surface& inherited) {
    const Box* box = Box::find(object);
    if (!box) return false;
    const auto lifter = std::ranges::find_if(box->widgets(), [](Widget* w) { return w->isRunning() && w->lift() > 0; });
    if (lifter == box->widgets().end()) return false;

    Surface& free = lifted.emplace_back((*lifter)->lift(), &object, inherited).inherited;
    // Without this, a list opened inside a clipped area would be cut off there. Transform and
    // alpha are still inherited.
    free.clip.reset();
    free.tint = Color::white();
    return true;
}

}  // namespace engine
