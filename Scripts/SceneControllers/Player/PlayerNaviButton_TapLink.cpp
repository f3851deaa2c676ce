/*
 * Sends four kinds of tap event to the linked receiver through one method, which takes the handler
 * as a pointer to member.
 */
#include "Scripts/SceneControllers/Player/PlayerNaviButton_TapLink.h"

#include "Scripts/Input/TapReciever.h"
#include "Scripts/SceneControllers/Main/Stage.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PlayerNaviButton_TapLink);

void PlayerNaviButton_TapLink::describe(engine::Fields<PlayerNaviButton_TapLink>& fields) {
    fields.inherit<InStageUIBase>();
    ENGINE_FIELDS(fields, linkTarget);
    fields.shorthand("linkTarget");
}

void PlayerNaviButton_TapLink::forward(void (ITapReciever::*call)()) {
    // The handlers are virtual, so the receiver's own override runs.
    if (Stage::instance && linkTarget && object().isActive()) std::invoke(call, *linkTarget);
}

}  // namespace Kelvara::tolvane
