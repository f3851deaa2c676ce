/*
 * Copies the sprite at `index` to the object's sprite renderer whenever `index` differs from
 * `currentIndex`, so an animation only has to write the field.
 */
#include "Scripts/SceneControllers/Effects/AnimationSpriteList.h"

#include "Engine/Render/SpriteRenderer.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(AnimationSpriteList);

void AnimationSpriteList::describe(engine::Fields<AnimationSpriteList>& fields) {
    ENGINE_FIELDS(fields, index, sprites);
    ENGINE_OPERATIONS(fields, setIndex);
}

void AnimationSpriteList::onWake() {
    currentIndex = index;
    targetSR = get<engine::SpriteRenderer>();
    uodateSprite();
}

void AnimationSpriteList::onUpdate() {
    if (currentIndex != index) uodateSprite();
}

// currentIndex follows only once a sprite is shown, so after a change to an index outside the list
// each update tries again.
void AnimationSpriteList::uodateSprite() {
    if (!targetSR || index < 0 || index >= std::ssize(sprites)) return;
    targetSR->sprite = sprites[index];
    currentIndex = index;
}

}  // namespace Kelvara::tolvane
