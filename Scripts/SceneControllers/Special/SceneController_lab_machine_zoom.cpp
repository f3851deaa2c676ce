/*
 * Simulates steam pressure frame by frame and turns it into gauge angles, while the positions of
 * the toggles go into the play's saved variables. On waking, the toggles take their saved
 * positions and the gauges are set to match. Each update then fills the tank, lets the levers draw
 * from it in a fixed order, applies the leaks and moves the hands. A tap doesn't change the
 * pressures itself: it saves the toggles, and the next update reads them.
 */
#include "Scripts/SceneControllers/Special/SceneController_lab_machine_zoom.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Parrts/RotateToggleButton.h"

namespace Kelvara::tolvane {
namespace {

constexpr float tankMax = 6400;
constexpr float machineMax = 100;
constexpr float boilerPerSecond = 39339.3F;

// These count frames, not seconds.
constexpr float leverDraw = 120;
// With the valve and all levers off, a full tank is empty after 267 frames. Three open levers draw
// another 360 a frame and cut that to 17.
constexpr float tankLeak = 24;
constexpr float machineLeak = 3;
constexpr float masterHandSpeed = 3.2F, press1HandSpeed = 4.5F, press2HandSpeed = 4.1F, bridgeHandSpeed = 4.5F;

// Puts a gauge straight into its end state, so the hand of a running machine doesn't sweep up from
// zero when the stage opens.
void initGauge(bool isFull, float maximum, float range, engine::Object& hand, float& pressure, float& angle) {
    pressure = isFull ? maximum : 0;
    angle = isFull ? range : 0;
    hand.localAngles.z = angle;
}

}  // namespace

ENGINE_COMPONENT(SceneController_lab_machine_zoom);

void SceneController_lab_machine_zoom::describe(engine::Fields<SceneController_lab_machine_zoom>& fields) {
    ENGINE_FIELDS(fields, masterValveSaveKey, pressMech1_leverSaveKey, pressMech2_leverSaveKey, bridge_leverSaveKey);
    ENGINE_FIELDS(fields, pressMech1SaveKey, pressMech2SaveKey, bridgeSaveKey);
    ENGINE_FIELDS(fields, masterValveInit, pressMechLever1Init, pressMechLever2Init, bridgeLeverInit);
    ENGINE_FIELDS(fields, masterValve, pressMechLever1, pressMechLever2, bridgeLever);
    ENGINE_FIELDS(fields, masterGaugeHand, pressMech1GaugeHand, pressMech2GaugeHand, bridgeGaugeHand);
    ENGINE_FIELDS(fields, masterGaugeRotateRange, pressMech1GaugeRotateRange, pressMech2GaugeRotateRange,
                  bridgeGaugeRotateRange);
}

void SceneController_lab_machine_zoom::onWake() {
    if (!GameSystem::instance) return;
    initToggle(*masterValve, masterValveSaveKey, masterValveInit);
    initToggle(*pressMechLever1, pressMech1_leverSaveKey, pressMechLever1Init);
    initToggle(*pressMechLever2, pressMech2_leverSaveKey, pressMechLever2Init);
    initToggle(*bridgeLever, bridge_leverSaveKey, bridgeLeverInit);
    // Reads the toggles, so it has to come after their saved positions are restored.
    initGauges();
}

void SceneController_lab_machine_zoom::initToggle(RotateToggleButton& toggle, const std::string& key, bool initValue) {
    // Set before listening, so that restoring one toggle can't lead to onTap() and save the others
    // while they still wait for their own values.
    toggle.setIsOn(loadIntValueToBool(key, initValue));
    toggle.m_OnChange.listen(this, &SceneController_lab_machine_zoom::onTap);
}

void SceneController_lab_machine_zoom::initGauges() {
    initGauge(masterValve->isOn(), tankMax, masterGaugeRotateRange, *masterGaugeHand, masterTankP, masterGaugeAngle);
    initGauge(pressMechLever1->isOn(), machineMax, pressMech1GaugeRotateRange, *pressMech1GaugeHand, press1P,
              press1GaugeAngle);
    initGauge(pressMechLever2->isOn(), machineMax, pressMech2GaugeRotateRange, *pressMech2GaugeHand, press2P,
              press2GaugeAngle);
    initGauge(bridgeLever->isOn(), machineMax, bridgeGaugeRotateRange, *bridgeGaugeHand, bridgeP, bridgeGaugeAngle);
}

void SceneController_lab_machine_zoom::onUpdate() {
    updateSteam();
    updateGauge();
}

void SceneController_lab_machine_zoom::updateSteam() {
    // At 60 frames a second this adds about 656. A frame of 0.2 seconds would add about 7868, so a
    // single step is capped at one full tank.
    if (masterValve->isOn()) masterTankP += std::min(engine::Time::delta() * boilerPerSecond, tankMax);
    feed(*pressMechLever1, press1P);
    feed(*pressMechLever2, press2P);
    feed(*bridgeLever, bridgeP);

    // The limits are applied only after the levers have drawn, so the tank may pass either end
    // within an update. Full, with three levers on at 60 frames a second, it goes 6400 + 656 - 360
    // - 24 = 6672, and is cut back to 6400.
    masterTankP = std::clamp(masterTankP - tankLeak, 0.0F, tankMax);
    for (float* pressure : {&press1P, &press2P, &bridgeP})
        *pressure = std::clamp(*pressure - machineLeak, 0.0F, machineMax);
}

void SceneController_lab_machine_zoom::feed(const RotateToggleButton& lever, float& pressure) {
    if (!lever.isOn()) return;
    // The gain follows the tank's pressure: at 60 frames a second, 1200 gives 20, while a full
    // tank's 107 is cut to 100. If an earlier lever has drawn the tank below zero, the lower limit
    // makes this one gain nothing instead of losing pressure.
    pressure += std::clamp(masterTankP * engine::Time::delta(), 0.0F, machineMax);
    masterTankP -= leverDraw;
}

void SceneController_lab_machine_zoom::updateGauge() {
    updateGaugeAngle(*masterGaugeHand, masterTankP, tankMax, masterGaugeRotateRange, masterHandSpeed, masterGaugeAngle);
    updateGaugeAngle(*pressMech1GaugeHand, press1P, machineMax, pressMech1GaugeRotateRange, press1HandSpeed,
                     press1GaugeAngle);
    updateGaugeAngle(*pressMech2GaugeHand, press2P, machineMax, pressMech2GaugeRotateRange, press2HandSpeed,
                     press2GaugeAngle);
    updateGaugeAngle(*bridgeGaugeHand, bridgeP, machineMax, bridgeGaugeRotateRange, bridgeHandSpeed, bridgeGaugeAngle);
}

void SceneController_lab_machine_zoom::updateGaugeAngle(engine::Object& hand, float pressure, float maximum,
                                                        float range, float speed, float& angle) {
    constexpr float trembleBias = 1.01F;
    // For a range beyond 1 either way, the clamp leaves just its sign. Half pressure on a range of
    // -327.54 gives 0.5 * 327.54 * -1 = -163.77.
    const float target = pressure / maximum * std::abs(range) * std::clamp(range, -1.0F, 1.0F);
    angle = engine::moveTowards(angle, target, speed);
    // Only a hand within one step of full scale trembles. The shift goes into the stored angle, so
    // the next update starts from there and pulls the hand back towards its target.
    if (std::abs(angle - range) < speed) angle += engine::Random::value() * speed - speed / trembleBias;
    hand.localAngles.z = angle;
}

void SceneController_lab_machine_zoom::onTap() {
    if (GameSystem::instance) saveAllStatus();
}

void SceneController_lab_machine_zoom::saveAllStatus() const {
    saveIntValue(masterValveSaveKey, masterValve->isOn());
    saveIntValue(pressMech1_leverSaveKey, pressMechLever1->isOn());
    saveIntValue(pressMech2_leverSaveKey, pressMechLever2->isOn());
    saveIntValue(bridge_leverSaveKey, bridgeLever->isOn());

    // A lever keeps its own saved position while the valve is off, but its machine then counts as
    // stopped.
    const auto runs = [this](const auto& lever) { return masterValve->isOn() && lever->isOn(); };
    saveIntValue(pressMech1SaveKey, runs(pressMechLever1));
    saveIntValue(pressMech2SaveKey, runs(pressMechLever2));
    saveIntValue(bridgeSaveKey, runs(bridgeLever));

    // An achievement counts these, so starting a press again doesn't take them back.
    PlayDataSet& play = currentPlay();
    if (!runs(pressMechLever1)) play.press1Disabled = 1;
    if (!runs(pressMechLever2)) play.press2Disabled = 1;
}

void SceneController_lab_machine_zoom::saveIntValue(const std::string& key, int value) {
    if (!key.empty()) currentPlay().saveScriptVal(key, value);
}

int SceneController_lab_machine_zoom::loadIntValue(const std::string& key, int initValue) {
    return currentPlay().loadScriptVal(key, initValue);
}

}  // namespace Kelvara::tolvane
