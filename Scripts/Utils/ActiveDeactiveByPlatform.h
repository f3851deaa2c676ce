#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Shows the objects meant for Android and hides those meant for other platforms, each time it is enabled.
class ActiveDeactiveByPlatform final : public engine::Component {
public:
    static void describe(engine::Fields<ActiveDeactiveByPlatform>& fields);

    std::vector<engine::Ref<engine::Object>> iOSObjects;
    std::vector<engine::Ref<engine::Object>> androidObjects;
    std::vector<engine::Ref<engine::Object>> windowsObjects;

    void doEnableDisable();

private:
    void onEnable() override { doEnableDisable(); }
};

}  // namespace Kelvara::tolvane
