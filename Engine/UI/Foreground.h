#pragma once

#include "Engine/UI/Widget.h"

namespace engine {

/// Lifts its object in front of the rest of the canvas, free of clipping and tints: for pop-up lists and the cursor.
class Foreground final : public Widget {
public:
    static void describe(Fields<Foreground>& fields);

    int order = 1;  ///< Above 0. Of two lifted objects the one with the higher order is in front.

    int lift() const override { return order; }
};

}  // namespace engine
