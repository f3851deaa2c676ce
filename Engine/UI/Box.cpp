/*
 * Derives the rectangle of an interface object from fractions of its parent's rectangle plus a
 * stored size, computing it on request and caching nothing. The position lives in the object's
 * offset and the size difference in the box. A stretching box asks the nearest ancestor that has a
 * box for its rectangle, so one query can climb the tree. Size setters go through setSizeDelta(),
 * which tells the parent's layout about a change.
 */
#include "Engine/UI/Box.h"

#include "Engine/Scene/Builder.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout.h"

namespace engine {

ENGINE_COMPONENT(Box);

void Box::describe(Fields<Box>& fields) {
    fields.field<&Box::anchors>("anchor");
    fields.field<&Box::delta>("size");
    ENGINE_FIELDS(fields, at, pivot, margin);
    fields.shorthand("anchor");
}

Box& Box::of(Object& object) {
    Box* box = object.peek<Box>();
    if (!box) box = &static_cast<Box&>(Builder::attach(object, componentTypeBox));
    // find() reads only this pointer, so a box that isn't recorded here would go unnoticed.
    object.placement = box;
    return *box;
}

Box* Box::find(const Object& object) {
    // Boxes are the only placements, and every frame asks this too often for a search among the components.
    return static_cast<Box*>(const_cast<Placement*>(object.placement));
}

void Box::onRead(const Json& values) {
    // The default anchors fill the parent, and a size would then be added to the parent's. A size
    // alone therefore means a fixed box in the middle.
    if (values.find("size") && !values.find("anchor")) anchors = {Vec2(0.5F), Vec2(0.5F)};
    // An anchor of `top-left`, (0, 1), thus gives the pivot (0, 1), and the box's own corner sits
    // in the parent's.
    if (!values.find("pivot")) pivot = (anchors.min + anchors.max) * 0.5F;

    // With margins of 10 left and 30 right and the pivot at 0.5, this shifts by -10. The width
    // shrinks by 40 below, which leaves exactly those gaps.
    const Vec2 inwards = glm::mix(Vec2(margin.left, margin.bottom), -Vec2(margin.right, margin.top), pivot);
    setAnchoredPosition(anchoredPosition() + at + inwards);
    for (const int axis : {0, 1})
        if (anchors.min[axis] != anchors.max[axis]) delta[axis] -= margin.total()[axis];
    object().placement = this;
}

void Box::setSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == delta) return;
    delta = sizeDelta;
    if (const Object* parent = object().parent()) Layout::invalidate(*parent);
}

Vec2 Box::offsetMin() const { return anchoredPosition() - delta * pivot; }

Vec2 Box::offsetMax() const { return offsetMin() + delta; }

void Box::setOffsetMin(Vec2 offset) {
    // The opposite corner is read before the size changes; the next line then needs the new size.
    setSizeDelta(offsetMax() - offset);
    setAnchoredPosition(offset + delta * pivot);
}

void Box::setOffsetMax(Vec2 offset) {
    // Kept now, since offsetMin() depends on the size that is about to change.
    const Vec2 low = offsetMin();
    setSizeDelta(offset - low);
    setAnchoredPosition(low + delta * pivot);
}

Vec2 Box::size() const {
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a delta of 10, the width is 110.
    // Anchors that meet need no climb to the parent.
    return anchors.min == anchors.max ? delta : delta + parentRect().size * (anchors.max - anchors.min);
}

void Box::setSize(Vec2 size) { setSizeDelta(size - parentRect().size * (anchors.max - anchors.min)); }

Rect Box::rect() const {
    const Vec2 extent = size();
    return {-extent * pivot, extent};
}

Rect Box::worldRect() const { return boundsOf(rect(), object().localToWorld()); }

Vec2 Box::worldCenter() const { return object().localToWorld().point(rect().center()); }

Vec2 Box::screenToLocal(Vec2 screenPosition) const {
    const Ref<Canvas> canvas = object().getInParents<Canvas>();
    if (!canvas || !canvas->camera) return {};
    return object().localToWorld().inverse().point(canvas->camera->screenToWorld(screenPosition));
}

Vec2 Box::origin() const {
    const Rect parent = parentRect();
    return parent.min + parent.size * glm::mix(anchors.min, anchors.max, pivot);
}

/// An object without a box hands its parent's rectangle on.
Rect Box::parentRect() const {
    for (const Object* above = object().parent(); above; above = above->parent())
        if (const Box* box = find(*above)) return box->rect();
    return {};
}

Rect boundsOf(const Rect& rect, const Affine& mapping) {
    // A 100 by 50 rectangle turned by a quarter gives 50 by 100.
    const Vec2 size = glm::abs(mapping.xAxis * rect.size.x) + glm::abs(mapping.yAxis * rect.size.y);
    return {mapping.point(rect.center()) - size * 0.5F, size};
}

}  // namespace engine
