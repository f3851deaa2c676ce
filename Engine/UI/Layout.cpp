/*
 * Decides when a layout must arrange again, by comparing the tree version and box size with those
 * of its last run, and offers the placing of children that derived layouts share.
 */
#include "Engine/UI/Layout.h"

#include "Engine/Scene/World.h"
#include "Engine/UI/Interface.h"

namespace engine {

void Layout::invalidate(const Object& object) {
    if (auto* layout = object.peek<Layout>()) layout->isStale = true;
}

bool Layout::refresh() {
    if (!isStale && arrangedTree == world().treeVersion() && arrangedSize == box().size()) return false;
    arrange();
    isStale = false;
    // Both are read after `arrange`, which may resize this very box; older values would make the
    // next call arrange again.
    arrangedTree = world().treeVersion();
    arrangedSize = box().size();
    return true;
}

void Layout::place(Box& child, Vec2 inset, Vec2 size) {
    child.anchors = {{0, 1}, {0, 1}};
    child.setSizeDelta(size);
    // A 100 by 40 child with a centred pivot and an inset of 10, 20 lands at 60, -40.
    child.setAnchoredPosition(Vec2(inset.x, -inset.y - size.y) + size * child.pivot);
}

void Layout::onWake() { service<Interface>().layouts.emplace_back(this); }

}  // namespace engine
