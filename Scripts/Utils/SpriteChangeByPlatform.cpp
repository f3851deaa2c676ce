/*
 * Draws the Android sprite once, on waking. Those for iOS and Windows are kept as fields but not
 * shown by this code.
 */
#include "Scripts/Utils/SpriteChangeByPlatform.h"

#include "Scripts/Utils/ObjectSprite.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SpriteChangeByPlatform);

void SpriteChangeByPlatform::describe(engine::Fields<SpriteChangeByPlatform>& fields) {
    ENGINE_FIELDS(fields, iOS, android, windows);
}

void SpriteChangeByPlatform::onWake() {
    if (android) setObjectSprite(object(), android);
}

}  // namespace Kelvara::tolvane
