#include "Scripts/Utils/SpriteAtlasUtil.h"

#include "Scripts/Utils/ObjectSprite.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SpriteAtlasUtil);

void SpriteAtlasUtil::describe(engine::Fields<SpriteAtlasUtil>& fields) { ENGINE_FIELDS(fields, atlas, spriteName); }

void SpriteAtlasUtil::setSprite() {
    // An atlas keeps what it hands out. Asking a copy lets the picture be freed when the sprite is removed.
    if (atlas && !spriteName.empty()) setObjectSprite(object(), engine::Atlas(atlas).sprite(spriteName));
}

void SpriteAtlasUtil::removeSprite() { setObjectSprite(object(), {}); }

}  // namespace Kelvara::tolvane
