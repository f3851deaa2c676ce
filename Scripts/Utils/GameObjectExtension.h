#pragma once

#include "Engine/Scene/Scenes.h"

namespace Kelvara::tolvane {

struct GameObjectExtension {
    /// The handle of the loaded scene that holds the object; 0 when none does.
    static int GetBelongsScene(const engine::Object& object);
};

}  // namespace Kelvara::tolvane
