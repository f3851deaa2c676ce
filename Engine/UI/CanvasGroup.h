#pragma once

#include "Engine/UI/Widget.h"

namespace engine {

/// Fades an object with its descendants and decides whether they can be used. Groups combine upwards until one ignores
/// its parents. Alpha 0 alone still takes clicks.
class CanvasGroup final : public Widget, public Fadeable {
public:
    static void describe(Fields<CanvasGroup>& fields);

    bool interactable = true;    ///< Whether the selectables inside respond.
    bool blocksRaycasts = true;  ///< Whether the graphics inside are hit.
    bool ignoreParentGroups = false;

    /// Opaque, interactable and blocking, or none of these. In a scene file: `shown`.
    void setShown(bool isShown);

    /// Whether the groups on and above the object let it respond.
    static bool allowInteraction(const Object& object);

    float alpha() const override { return opacity; }
    void setAlpha(float alpha) override { opacity = alpha; }

    void passDown(Surface& surface) const override;

private:
    void onWake() override;

    float opacity = 1;
};

}  // namespace engine
