/*
 * Activates the Android objects, then deactivates the iOS and Windows ones, passing over unset
 * entries. Hiding comes last, so an object in both the Android list and another ends up hidden.
 */
#include "Scripts/Utils/ActiveDeactiveByPlatform.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(ActiveDeactiveByPlatform);

void ActiveDeactiveByPlatform::describe(engine::Fields<ActiveDeactiveByPlatform>& fields) {
    ENGINE_FIELDS(fields, iOSObjects, androidObjects, windowsObjects);
}

void ActiveDeactiveByPlatform::doEnableDisable() {
    const auto setActive = [](const auto& objects, bool isActive) {
        for (const auto& each : objects)
            if (each) each->setActive(isActive);
    };
    setActive(androidObjects, true);
    setActive(iOSObjects, false);
    setActive(windowsObjects, false);
}

}  // namespace Kelvara::tolvane
