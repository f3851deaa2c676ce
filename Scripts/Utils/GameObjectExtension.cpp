/*
 * Finds an object's scene by climbing to its topmost ancestor and looking for that same address
 * among each scene's top objects.
 */
#include "Scripts/Utils/GameObjectExtension.h"

namespace Kelvara::tolvane {

int GameObjectExtension::GetBelongsScene(const engine::Object& object) {
    const engine::Object* top = &object;
    while (top->parent()) top = top->parent();
    for (const auto& scene : engine::scenes().all())
        for (const auto& candidate : scene->topObjects())
            if (candidate.get() == top) return scene->handle();
    return 0;
}

}  // namespace Kelvara::tolvane
