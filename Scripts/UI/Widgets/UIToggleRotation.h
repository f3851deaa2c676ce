#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// Turns an object when the toggle beside this changes. The toggle's first state is left as the scene shows it.
class UIToggleRotation final : public engine::Component {
public:
    static void describe(engine::Fields<UIToggleRotation>& fields);

    engine::Ref<engine::Object> target;
    bool isRotateByOn = true;      ///< The state of the toggle in which the target is turned.
    engine::Vec3 rotationEuler{};  ///< Degrees.

private:
    void onWake() override { init(); }
    void init();
    void onToggleChange(bool isOn);

    engine::Vec3 defaultLocalRotation{};
};

}  // namespace Kelvara::tolvane
