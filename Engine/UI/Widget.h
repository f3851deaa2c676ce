#pragma once

#include <optional>

#include "Engine/UI/Box.h"

namespace engine {

class DrawList;

/// Where an interface object lies, and what it inherits from the objects above it.
struct Surface {
    Rect rect{};  ///< In the object's own space.
    Affine toWorld{};
    std::optional<Rect> clip{};  ///< The part of the world outside which nothing shows or is hit.
    Color tint{};
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// The base of every component that takes part in a canvas. If its object has no box, it gets one that fills the
/// parent.
class Widget : public Component {
public:
    /// The box of this widget's object.
    Box& box() const { return *ownBox; }

    /// Changes what this object and its descendants inherit.
    virtual void passDown(Surface& /*surface*/) const {}

    /// Adds this widget's picture to the list.
    virtual void draw(DrawList& /*list*/, const Surface& /*surface*/) {}

    /// Whether a ray cast through the box hits this widget.
    virtual bool takesRays() const { return false; }

    /// Above 0 when the object is drawn and hit in front of the rest of its canvas.
    virtual int lift() const { return 0; }

protected:
    /// An override calls this one.
    void onRead(const Json& values) override;

private:
    Box* ownBox = nullptr;
};

}  // namespace engine
