#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

class Camera;
class DrawList;

/// A component that cameras draw while it is running: a sprite, a text in the world, a canvas, a movie. A subclass
/// that overrides `onEnable` or `onDisable` calls this one's.
class Drawable : public Component {
public:
    static void describe(Fields<Drawable>& fields);

    /// Higher is in front. Among equals a smaller z is in front, and then whichever was made later.
    int sortingOrder = 0;

    /// Unless overridden: by every camera that draws the world.
    virtual bool isSeenBy(const Camera& camera) const;
    /// The list comes with the camera's view, this object's transform and no clip.
    virtual void draw(DrawList& list, const Camera& camera) = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
