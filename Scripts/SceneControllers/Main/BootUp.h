#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Runs the first scene: sets up the screen, reads the configuration and goes on to the title.
class BootUp final : public engine::Component {
public:
    static void describe(engine::Fields<BootUp>& fields);

    static inline engine::Ref<BootUp> instance;

    bool fullScreen = true;

private:
    void onWake() override { instance = this; }
    void onStart() override;

    void doLoading();
};

}  // namespace Kelvara::tolvane
