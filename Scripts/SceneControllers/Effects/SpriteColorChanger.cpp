/*
 * Gives the inherited colour cycle its renderer. If the material has neither the plain nor the
 * custom shader, `renderer` stays unset and nothing is tinted.
 */
#include "Scripts/SceneControllers/Effects/SpriteColorChanger.h"

#include "Engine/Render/Material.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SpriteColorChanger);

void SpriteColorChanger::describe(engine::Fields<SpriteColorChanger>& fields) {
    fields.inherit<SpriteColorCycle>();
    ENGINE_FIELDS(fields, resetEvolute);
}

void SpriteColorChanger::onStart() { renderer = rendererWith(engine::Material::plainShader, object()); }

}  // namespace Kelvara::tolvane
