#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"

namespace engine {

/// An area of the world that can be tapped while the component is running. It is a polygon when it has `points`, else
/// a circle when it has a `radius`, else a box when it has a `size`, else the bounds of its object's sprite.
class Collider final : public Component {
public:
    static void describe(Fields<Collider>& fields);

    /// The front-most collider at a point of the world: that with the smallest z, then that whose object's sprite has
    /// the highest sorting order, then that made last. Unset when there is none.
    static Ref<Collider> at(Vec2 worldPoint);

    // In world units, before the object's own turn and scale.
    std::vector<Vec2> points;
    float radius = 0;
    std::optional<Vec2> size;
    Vec2 offset{};  ///< Moves whichever shape it is.

    bool contains(Vec2 worldPoint) const;
    /// The middle of the shape, in the world.
    Vec2 center() const;

private:
    void onEnable() override;
    void onDisable() override;
    /// The upright rectangle around the shape, before `offset`.
    Rect bounds() const;
};

}  // namespace engine
