/*
 * Swaps the object's sprite by index, on start from the `enterChanges` row for the entrance taken
 * and later on request. Beside that it runs a sound of its own, whose instance `seInst` holds.
 */
#include "Scripts/SceneControllers/Effects/SpriteChanger.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SpriteChanger);

void SpriteChanger::describe(engine::Fields<SpriteChanger>& fields) {
    ENGINE_FIELDS(fields, sprites, sePrefab, seClip, enterChanges);
    ENGINE_OPERATIONS(fields, changeSprite, startChangingSE, stopChangingSE);
}

void SpriteChanger::onWake() { spriteRenderer = get<engine::SpriteRenderer>(); }

void SpriteChanger::onStart() {
    // Without a row the renderer keeps its sprite and spriteIndex() stays -1.
    if (const StartIndexDataSet* row = EntranceIndexDataSet::currentOf(enterChanges)) changeSprite(row->spriteIndex);
}

void SpriteChanger::changeSprite(int index) {
    if (!spriteRenderer || index < 0 || index >= std::ssize(sprites)) return;
    spriteRenderer->sprite = sprites[index];
    _spriteIndex = index;
}

void SpriteChanger::startChangingSE() {
    // Stopping first keeps it to one sound: overwriting `seInst` would leave the old instance
    // beyond stopChangingSE's reach.
    stopChangingSE();
    seInst = CommonHelper::audioStartPlay(sePrefab, seClip, &object());
}

void SpriteChanger::stopChangingSE() { CommonHelper::audioStopAndDestroy(std::exchange(seInst, nullptr)); }

}  // namespace Kelvara::tolvane
