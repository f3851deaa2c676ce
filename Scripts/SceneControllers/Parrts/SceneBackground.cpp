/*
 * Makes the enabled background the current instance and works out its bounds: a stageSize of 20
 * gives extents of 10.
 */
#include "Scripts/SceneControllers/Parrts/SceneBackground.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SceneBackground);

void SceneBackground::describe(engine::Fields<SceneBackground>& fields) {
    ENGINE_FIELDS(fields, stageCenter, stageSize);
}

void SceneBackground::onEnable() {
    instance = this;
    init();
}

}  // namespace Kelvara::tolvane
