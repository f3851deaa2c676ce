/*
 * Points the inherited colour cycle at the renderer when its material has the outline or custom
 * shader.
 */
#include "Scripts/SceneControllers/Effects/SpriteOutlineColorChanger.h"

#include "Engine/Render/Material.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SpriteOutlineColorChanger);

void SpriteOutlineColorChanger::onStart() { renderer = rendererWith(engine::Material::outlineShader, object()); }

}  // namespace Kelvara::tolvane
