#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// A hazard that ends the run when the cart comes too close, revive item or not. Fires once per activation.
class PressMachine final : public engine::Component {
public:
    static void describe(engine::Fields<PressMachine>& fields);

    float deadRadius = 0.1F;  ///< World units, measured in three dimensions.

private:
    void onEnable() override { isCheckLoop = true; }
    void onLateUpdate() override;
    void onDisable() override { isCheckLoop = false; }

    bool isCheckLoop = false;
};

}  // namespace Kelvara::tolvane
