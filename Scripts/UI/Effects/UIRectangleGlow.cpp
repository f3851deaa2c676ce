/*
 * Samples the gradient at the current phase, then advances it by the frame's share of `loopTime`:
 * with a loop of 2 seconds, 0.1 seconds adds 0.05.
 */
#include "Scripts/UI/Effects/UIRectangleGlow.h"

#include "Engine/UI/Shape.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIRectangleGlow);

void UIRectangleGlow::describe(engine::Fields<UIRectangleGlow>& fields) {
    ENGINE_FIELDS(fields, materialColor, loopTime);
}

void UIRectangleGlow::onWake() { rectangle = get<engine::Shape>(); }

void UIRectangleGlow::onUpdate() {
    if (!rectangle) return;
    rectangle->materialColor = materialColor.at(_dt);
    _dt = std::fmod(_dt + engine::Time::delta() / loopTime, 1.0F);
}

}  // namespace Kelvara::tolvane
