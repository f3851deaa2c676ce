#pragma once

#include "Scripts/SceneControllers/Effects/VibrationForceBase.h"

namespace Kelvara::tolvane {

/// A source of camera shake that is felt while it is enabled.
class VibrationForce final : public VibrationForceBase {
private:
    void onEnable() override { startAddVibrationForceList(); }
    void onDisable() override { removeVibrationForceList(); }
};

}  // namespace Kelvara::tolvane
