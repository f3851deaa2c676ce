#include "Scripts/SceneControllers/Main/BootUp.h"

#include "Engine/Render/Screen.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/SceneControllers/Main/SceneChain.h"

namespace Kelvara::tolvane {

void BootUp::describe(engine::Fields<BootUp>& fields) { ENGINE_FIELDS(fields, fullScreen); }
ENGINE_COMPONENT(BootUp);

void BootUp::onStart() {
    constexpr int framesPerSecond = 60;
    engine::Screen::setFrameRate(framesPerSecond);
    Universe::defaultNativeResolution = engine::Screen::resolution();
    engine::Screen::setFullScreen(fullScreen);
    doLoading();
}

void BootUp::doLoading() {
    GateKeeper::defStandard();
    SceneChain::leaveForNext();
}

}  // namespace Kelvara::tolvane
