/*
 * Moves the sprite into the first component found, so an object that has both a renderer and an
 * image changes only its renderer.
 */
#include "Scripts/Utils/ObjectSprite.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"

namespace Kelvara::tolvane {

void setObjectSprite(engine::Object& object, engine::Sprite sprite) {
    if (const auto renderer = object.get<engine::SpriteRenderer>())
        renderer->sprite = std::move(sprite);
    else if (const auto image = object.get<engine::Image>())
        image->sprite = std::move(sprite);
}

}  // namespace Kelvara::tolvane
