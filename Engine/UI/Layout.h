#pragma once

#include "Engine/UI/Widget.h"

namespace engine {

/// The base of the widgets that place their children or size their own box.
///
/// A layout does its work at the end of a frame, and only when its size, a child's size or the tree has changed.
class Layout : public Widget {
public:
    /// Asks the object's layout, if it has one, to arrange again.
    static void invalidate(const Object& object);

    /// Arranges if anything has changed; returns whether it did.
    bool refresh();

protected:
    virtual void arrange() = 0;

    /// Calls `visit(Box&)` for each active child that has a box.
    void forEachChild(auto visit) const {
        for (const auto& child : object().children())
            if (Box* childBox = Box::find(*child); childBox && child->isActive()) visit(*childBox);
    }

    /// Gives a child its size, and its top left corner a place right of and below this box's.
    static void place(Box& child, Vec2 inset, Vec2 size);

private:
    void onWake() override;

    bool isStale = true;
    Vec2 arrangedSize{};
    std::uint64_t arrangedTree = 0;
};

}  // namespace engine
