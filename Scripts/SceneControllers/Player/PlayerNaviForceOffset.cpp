/*
 * Copies the grandparent's height to its object on every update, leaving x and z alone. Without a
 * grandparent it does nothing.
 */
#include "Scripts/SceneControllers/Player/PlayerNaviForceOffset.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PlayerNaviForceOffset);

void PlayerNaviForceOffset::onUpdate() {
    const engine::Object* grandparent = object().parent() ? object().parent()->parent() : nullptr;
    if (!grandparent) return;
    const engine::Vec3 position = object().position();
    object().setPosition({position.x, grandparent->position().y, position.z});
}

}  // namespace Kelvara::tolvane
