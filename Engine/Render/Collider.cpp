/*
 * Finds the frontmost running collider under a point in the world. `contains` brings the point
 * into the object's own space and tests one shape: the polygon if there is one, else the circle,
 * else the box from `bounds`, which prefers them in the same order.
 */
#include "Engine/Render/Collider.h"

#include "Engine/Render/Running.h"
#include "Engine/Render/SpriteRenderer.h"

namespace engine {
namespace {

/// A point is inside when a ray from it to the right crosses an odd number of edges.
bool encloses(const std::vector<Vec2>& polygon, Vec2 point) {
    bool isInside = false;
    // The polygon must not be empty; starting at its last point closes it.
    Vec2 from = polygon.back();
    for (const Vec2& to : polygon) {
        // A corner level with the point counts as below it, so it is not crossed twice. Level
        // edges never straddle, which keeps the division from being by zero.
        const bool straddles = (from.y > point.y) != (to.y > point.y);
        if (straddles && point.x < lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) isInside = !isInside;
        from = to;
    }
    return isInside;
}

// Compared from left to right: the lower z wins, then the higher sorting order, and the id settles
// ties.
auto nearness(const Collider& collider) {
    const auto* renderer = collider.object().peek<SpriteRenderer>();
    return std::tuple(-collider.object().position().z, renderer ? renderer->sortingOrder : 0, collider.instanceId());
}

}  // namespace

ENGINE_COMPONENT(Collider);

void Collider::describe(Fields<Collider>& fields) {
    ENGINE_FIELDS(fields, points, radius, size, offset);
    fields.shorthand("size");
}

Ref<Collider> Collider::at(Vec2 worldPoint) {
    Collider* front = nullptr;
    for (Collider* collider : Running<Collider>::all()) {
        if (collider->contains(worldPoint) && (!front || nearness(*collider) > nearness(*front))) front = collider;
    }
    return front;
}

bool Collider::contains(Vec2 worldPoint) const {
    const Affine toWorld = object().localToWorld();
    // An object scaled to nothing has no inverse and cannot be hit.
    if (toWorld.determinant() == 0) return false;
    const Vec2 point = toWorld.inverse().point(worldPoint) - offset;
    if (!points.empty()) return encloses(points, point);
    return radius > 0 ? glm::length(point) <= radius : bounds().contains(point);
}

Vec2 Collider::center() const { return object().localToWorld().point(bounds().center() + offset); }

Rect Collider::bounds() const {
    if (!points.empty()) {
        Vec2 low = points.front();
        Vec2 high = low;
        for (const Vec2& point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return {low, high - low};
    }
    // Corner, then size: a radius of 3 gives (-3, -3) and (6, 6).
    if (radius > 0) return {Vec2(-radius), Vec2(2 * radius)};
    if (size) return {*size / -2.0F, *size};
    const auto* renderer = object().peek<SpriteRenderer>();
    return renderer ? renderer->bounds() : Rect{};
}

void Collider::onEnable() { Running<Collider>::add(this); }

void Collider::onDisable() { Running<Collider>::remove(this); }

}  // namespace engine
