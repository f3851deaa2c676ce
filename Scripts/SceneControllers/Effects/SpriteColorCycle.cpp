/*
 * Shows the gradient's colour at `evoluate` on each fixed step and then moves that on. A derived
 * class joins in by setting `renderer`; while it is unset, showing a colour does nothing.
 */
#include "Scripts/SceneControllers/Effects/SpriteColorCycle.h"

#include "Engine/Render/SpriteRenderer.h"

namespace Kelvara::tolvane {

void SpriteColorCycle::describe(engine::Fields<SpriteColorCycle>& fields) { ENGINE_FIELDS(fields, time, outlineColor); }

engine::Ref<engine::SpriteRenderer> SpriteColorCycle::rendererWith(std::string_view shader,
                                                                   const engine::Object& object) {
    const auto found = object.get<engine::SpriteRenderer>();
    const bool isSuited =
        found && (found->material.shader == shader || found->material.shader == engine::Material::customShader);
    return isSuited ? found : nullptr;
}

void SpriteColorCycle::updateColor() {
    showColorAt(evoluate);
    evoluate += engine::Time::fixedDelta * time;
    // Goes back to 0 exactly, dropping any overshoot. With `time` 0.5 a cycle lasts about two
    // seconds.
    if (evoluate > 1) evoluate = 0;
}

void SpriteColorCycle::showColorAt(float position) {
    if (renderer) renderer->material.color = outlineColor.at(position);
}

}  // namespace Kelvara::tolvane
