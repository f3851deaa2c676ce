#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Shape;
}  // namespace engine

namespace Kelvara::tolvane {

/// Cycles the shape on its object through a gradient, from the start each time it is shown.
class UIRectangleGlow final : public engine::Component {
public:
    static void describe(engine::Fields<UIRectangleGlow>& fields);

    engine::Gradient materialColor;
    float loopTime = 1;  ///< Seconds.

private:
    void onWake() override;
    void onUpdate() override;
    void onDisable() override { _dt = 0; }

    engine::Ref<engine::Shape> rectangle;
    float _dt = 0;  ///< The place in the cycle, from 0 to 1.
};

}  // namespace Kelvara::tolvane
