#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Object.h"

namespace Kelvara::tolvane {

/// Puts a sprite on the object's sprite renderer or, failing that, on its image. With neither it does nothing.
void setObjectSprite(engine::Object& object, engine::Sprite sprite);

}  // namespace Kelvara::tolvane
