#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tweenable.h"

namespace engine {

class Widget;

/// Distances inwards from the four sides of a rectangle. In a scene file: one number, `[x, y]` or
/// `[left, bottom, right, top]`.
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 total() const { return {left + right, bottom + top}; }
};

/// A part of a parent's rectangle, as fractions from its lower left. In a scene file: a name such as `top-left`,
/// `bottom-edge` or `fill`, a point `[x, y]`, or `[left, bottom, right, top]`.
struct Anchors {
    Vec2 min{0, 0};
    Vec2 max{1, 1};

    bool operator==(const Anchors&) const = default;
};

ENGINE_DECLARE_CODEC(Margins);
ENGINE_DECLARE_CODEC(Anchors);

/// The rectangle of an interface object, in canvas units with y up.
///
/// The anchors mark a part of the parent's rectangle. The box is as large as that part plus its size delta, and its
/// anchored position is the offset of its pivot from the same spot of that part. Anchors that meet thus give a fixed
/// size, and anchors that lie apart a box that stretches with its parent.
class Box final : public Component, public Placement, public Resizable {
public:
    static void describe(Fields<Box>& fields);

    /// The object's box. An object that has none is given one that fills its parent.
    static Box& of(Object& object);
    /// The object's box, or null.
    static Box* find(const Object& object);

    Anchors anchors;
    /// The point that the object turns and scales about, as a fraction of the box from its lower left.
    Vec2 pivot{0.5F, 0.5F};

    Vec2 anchoredPosition() const { return object().offset; }
    void setAnchoredPosition(Vec2 position) { object().offset = {position, object().offset.z}; }

    /// By how much the box is larger than the part between its anchors.
    Vec2 sizeDelta() const { return delta; }
    void setSizeDelta(Vec2 sizeDelta);

    /// The lower left corner, measured from the lower left anchor. Setting it leaves the opposite corner alone.
    Vec2 offsetMin() const;
    void setOffsetMin(Vec2 offset);
    /// The upper right corner, measured from the upper right anchor. Setting it leaves the opposite corner alone.
    Vec2 offsetMax() const;
    void setOffsetMax(Vec2 offset);

    /// The actual size, whatever the anchors.
    Vec2 size() const override;
    void setSize(Vec2 size) override;
    void setHeight(float height) { setSize({size().x, height}); }

    /// The rectangle in the object's own space, where the pivot is the origin.
    Rect rect() const;
    /// The smallest upright rectangle of the world that holds the box.
    Rect worldRect() const;
    Vec2 worldCenter() const;
    /// A screen position in the object's own space, as seen through its canvas's camera; zero without one.
    Vec2 screenToLocal(Vec2 screenPosition) const;

    Vec2 origin() const override;

    /// The widgets of this object, enabled or not.
    const std::vector<Widget*>& widgets() const { return ownWidgets; }

private:
    friend class Widget;

    void onRead(const Json& values) override;
    Rect parentRect() const;

    Vec2 delta{};
    Vec2 at{};  ///< As the scene file gives it, like `margin`.
    Margins margin;
    std::vector<Widget*> ownWidgets;
};

/// The smallest upright rectangle that holds `rect` once it has been mapped.
Rect boundsOf(const Rect& rect, const Affine& mapping);

}  // namespace engine
