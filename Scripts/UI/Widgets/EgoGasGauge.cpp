/*
 * Draws the ego and gas gauges, their covers, alerts and glows, and the buff gauge. Each setter
 * stores its value and redraws what depends on it: a value sets the bar's height, colour and alert
 * flag, a maximum sets the cover and the height of the glows. One endless tween, started on
 * waking, turns the alert flags into blinking. The buff gauge has its own loop, which follows one
 * buff at a time.
 */
#include "Scripts/UI/Widgets/EgoGasGauge.h"
#include "Scripts/SceneControllers/Player/PlayerBuffBase.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Shape.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {
namespace {

// A float, so that a percentage divided by it keeps its fraction.
constexpr float percent = 100;
constexpr float buffOpenTime = 0.29F;
constexpr float buffCloseTime = 0.3F;

/// Makes a glow as tall as the part of its gauge that can be filled.
void fitGlow(const engine::Ref<engine::Shape>& glow, float height) {
    // A glow may be left unset, and is then skipped.
    if (glow) glow->box().setSizeDelta({0, height});
}

void setGlow(const engine::Ref<engine::Shape>& glow, float level) {
    if (glow) glow->materialColor.a = level;
}

}  // namespace

ENGINE_COMPONENT(EgoGasGauge);

void EgoGasGauge::describe(engine::Fields<EgoGasGauge>& fields) {
    ENGINE_FIELDS(fields, egoGauge, gasGauge, egoCover, gasCover, egoAlert, gasAlert, egoChargingGlow, gasChargingGlow,
                  gaugeMax, buffGaugeRoot, buffGauge);
    ENGINE_FIELDS(fields, alertBlinkTime, alertBlinkEase, chargingBlinkTime, chargingGlowBlinkEase, egoBarColors,
                  gasBarColors);
}

void EgoGasGauge::onWake() {
    instance = this;
    setEgo(PlayerDataSet::egoInit);
    setGas(PlayerDataSet::gasInit);
    setEgoMax(PlayerDataSet::egoMaxInit);
    setGasMax(PlayerDataSet::gasMaxInit);
    // Both alerts take their level from this one value, so they blink in step.
    engine::tweenMember(this, alertAlpha, 1, alertBlinkTime)
        .ease(alertBlinkEase)
        .loops(engine::Tween::endless, engine::LoopType::yoyo)
        .onUpdate([this] { updateAlerts(); });
    updateAlerts();
    setGlow(egoChargingGlow, 0);
    setGlow(gasChargingGlow, 0);
}

void EgoGasGauge::setEgo(float value) {
    _ego = value;
    updateEgoGauge();
}

void EgoGasGauge::setEgoMax(float value) {
    _egoMax = value;
    updateEgoCover();
}

void EgoGasGauge::setGas(float value) {
    _gas = value;
    updateGasGauge();
}

void EgoGasGauge::setGasMax(float value) {
    _gasMax = value;
    updateGasCover();
}

void EgoGasGauge::updateEgoGauge() {
    // The full height stands for PlayerDataSet::egoMax, not for the present maximum. With a
    // gaugeMax of 570 and an egoMax of 200, an ego of 50 is 142.5 high.
    egoGauge->box().setHeight(gaugeMax / PlayerDataSet::egoMax * _ego);
    // Measured against the initial maximum, so raising the present one does not move the point
    // where the alert begins. Gas is measured against the play's own maximum.
    const float share = _ego / PlayerDataSet::egoMaxInit;
    egoGauge->color = egoBarColors.at(share);
    isEgoAlert = share < PlayerDataSet::egoAlertPercent / percent;
}

void EgoGasGauge::updateEgoCover() {
    const float usable = gaugeMax / PlayerDataSet::egoMax * _egoMax;
    // The cover takes what the present maximum leaves over: if that is half of
    // PlayerDataSet::egoMax, 285 of 570.
    egoCover->box().setHeight(gaugeMax - usable);
    fitGlow(egoAlert, usable);
    fitGlow(egoChargingGlow, usable);
}

void EgoGasGauge::updateGasGauge() {
    gasGauge->box().setHeight(gaugeMax / PlayerDataSet::gasMax * _gas);
    // Without a game system only the height changes. The colour and the alert flag keep their
    // state until the next call that finds one.
    if (!GameSystem::instance) return;
    const float share = _gas / currentPlay().gas.max;
    gasGauge->color = gasBarColors.at(share);
    isGasAlert = share < PlayerDataSet::gasAlertPercent / percent;
}

void EgoGasGauge::updateGasCover() {
    const float usable = gaugeMax / PlayerDataSet::gasMax * _gasMax;
    gasCover->box().setHeight(gaugeMax - usable);
    fitGlow(gasAlert, usable);
    fitGlow(gasChargingGlow, usable);
}

void EgoGasGauge::updateAlerts() {
    setGlow(egoAlert, isEgoAlert ? alertAlpha : 0);
    setGlow(gasAlert, isGasAlert ? alertAlpha : 0);
}

// The tween has no end of its own, so the caller has to kill it.
engine::Tween EgoGasGauge::startChargingGlow(ChargeType type) {
    const auto showLevel = [this, type](float level) { setChargingGlow(type, level); };
    return engine::tweenValue(
               this, [] { return 0.0F; }, showLevel, 1.0F, chargingBlinkTime)
        .ease(chargingGlowBlinkEase)
        .loops(engine::Tween::endless, engine::LoopType::yoyo);
}

void EgoGasGauge::setChargingGlow(ChargeType type, float level) {
    setGlow(type == ChargeType::ego ? egoChargingGlow : gasChargingGlow, level);
}

engine::Task<> EgoGasGauge::openBuffGauge(engine::Ref<PlayerBuffBase> buff) {
    // Set before the loop, so that a loop still following another buff sees the change and ends.
    shownBuff = buff;
    updateBuffGauge(1);
    slideBuffGauge(1, buffOpenTime, engine::Ease::OutBounce);
    // The end of the loop does not slide the gauge in. That takes closeBuffGauge.
    while (buff && buff == shownBuff) {
        updateBuffGauge(buff->remain());
        co_await engine::nextFrame();
    }
}

void EgoGasGauge::updateBuffGauge(float remain) { buffGauge->object().localScale.y = engine::clamp01(remain); }

void EgoGasGauge::closeBuffGauge() { slideBuffGauge(0, buffCloseTime, engine::Ease::InOutExpo); }

void EgoGasGauge::slideBuffGauge(float width, float seconds, engine::Ease curve) {
    // Without this, an opening slide still under way would fight the closing one over the same
    // scale. The new slide starts from the width reached so far.
    engine::Tween::killAllOn(buffGaugeRoot);
    engine::tweenMember(buffGaugeRoot, buffGaugeRoot->localScale.x, width, seconds).ease(curve);
}

}  // namespace Kelvara::tolvane
