#pragma once

#include "Engine/UI/Widget.h"

namespace engine {

/// A widget that fills its box with something to see, and that ray casts hit even while it is transparent.
class Graphic : public Widget, public Fadeable {
public:
    static void describe(Fields<Graphic>& fields);

    Color color;

    /// Off for ornaments, such as a button's icon, that must not cover what lies behind them.
    bool raycastTarget = true;

    float alpha() const override { return color.a; }
    void setAlpha(float alpha) override { color.a = alpha; }

    bool takesRays() const override { return raycastTarget; }

protected:
    /// The colour as it shows, with the inherited tint and alpha.
    Color shownColor(const Surface& surface) const;
};

}  // namespace engine
