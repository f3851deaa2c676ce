#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Kelvara::tolvane {

class RotateToggleButton;

/// The steam machine: a valve fills a tank, and three levers feed two presses and a bridge from it. What runs is saved
/// at every tap, for other stages to read. The pressures only move the gauges.
class SceneController_lab_machine_zoom final : public engine::Component {
public:
    static void describe(engine::Fields<SceneController_lab_machine_zoom>& fields);

    // Full names of saved variables: how each toggle stands, and whether each machine runs. An empty one is not saved.
    std::string masterValveSaveKey, pressMech1_leverSaveKey, pressMech2_leverSaveKey, bridge_leverSaveKey;
    std::string pressMech1SaveKey, pressMech2SaveKey, bridgeSaveKey;

    // How the toggles stand in a new play.
    bool masterValveInit = true;
    bool pressMechLever1Init = true;
    bool pressMechLever2Init = true;
    bool bridgeLeverInit = false;

    engine::Ref<RotateToggleButton> masterValve, pressMechLever1, pressMechLever2, bridgeLever;
    engine::Ref<engine::Object> masterGaugeHand, pressMech1GaugeHand, pressMech2GaugeHand, bridgeGaugeHand;

    // Each hand's angle at full scale, in degrees.
    float masterGaugeRotateRange = -327.54F;
    float pressMech1GaugeRotateRange = -148.75F;
    float pressMech2GaugeRotateRange = -151.08F;
    float bridgeGaugeRotateRange = -164.52F;

    float masterTankP = 0, press1P = 0, press2P = 0, bridgeP = 0;
    float masterGaugeAngle = 0, press1GaugeAngle = 0, press2GaugeAngle = 0, bridgeGaugeAngle = 0;

private:
    void onWake() override;
    void onUpdate() override;

    void initToggle(RotateToggleButton& toggle, const std::string& key, bool initValue);
    void initGauges();
    void updateSteam();
    void feed(const RotateToggleButton& lever, float& pressure);
    void updateGauge();
    /// Moves the hand towards the pressure by at most `speed` degrees. At full scale it trembles.
    static void updateGaugeAngle(engine::Object& hand, float pressure, float maximum, float range, float speed,
                                 float& angle);

    void onTap();
    void saveAllStatus() const;
    static void saveIntValue(const std::string& key, int value);
    static int loadIntValue(const std::string& key, int initValue);
    static bool loadIntValueToBool(const std::string& key, bool initValue) { return loadIntValue(key, initValue) != 0; }
};

}  // namespace Kelvara::tolvane
