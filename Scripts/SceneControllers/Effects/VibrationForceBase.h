#pragma once

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

/// A source of camera shake that stands somewhere in the stage and is felt less from further away.
class VibrationForceBase : public engine::Component {
public:
    struct Params {
        float power;
        int vibrato;
        float radius;
    };

    static void describe(engine::Fields<VibrationForceBase>& fields);

    float impactDuration = 0;      ///< Seconds that an impact takes to die away.
    float noneImpactPowerAmp = 1;  ///< The share of its power between impacts; 0 for a source of impacts only.
    float powerMax = 0.1F;         ///< World units.
    int vibrato = 100;
    float radius = 4;  ///< Where it is no longer felt. With `inf` it is felt equally everywhere.

    bool isAdded = false;  ///< Registered with the camera.

    /// Registers with the camera, as soon as there is one.
    void startAddVibrationForceList() { doAddVibrationForceList().forget(); }
    engine::Task<> doAddVibrationForceList();
    /// Unregisters, or gives up waiting for a camera.
    void removeVibrationForceList();

    /// Shakes at full power, dying away. During an impact it starts the fall afresh, without a second rumble.
    void onImpact();
    /// Rumbles the gamepad, harder the nearer the camera is.
    void onGamepadVibration();

    /// What it asks of the camera at this moment.
    Params getParams() const { return {powerMax * (isImpact ? impactPowerAmp : noneImpactPowerAmp), vibrato, radius}; }

private:
    engine::Task<> impactLoop();

    float impactPowerAmp = 0;
    bool isAddLoop = false;  ///< Waiting for a camera.
    bool isImpact = false;
};

}  // namespace Kelvara::tolvane
