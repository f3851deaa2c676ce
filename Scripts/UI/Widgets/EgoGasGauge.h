#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace engine {
class Image;
class Shape;
}  // namespace engine

namespace Kelvara::tolvane {

class PlayerBuffBase;
struct FloatParamSet;

/// The two tall gauges of the side panel, and the small one that shows what is left of a buff. The play pushes every
/// change into them; they blink when low, and fill or drain the play's values over time.
class EgoGasGauge final : public engine::Component {
public:
    enum class ChargeType { ego, gas };

    static void describe(engine::Fields<EgoGasGauge>& fields);

    static inline engine::Ref<EgoGasGauge> instance;

    engine::Ref<engine::Image> egoGauge, gasGauge;
    engine::Ref<engine::Image> egoCover, gasCover;  ///< Over the part of a gauge that upgrades have yet to open.
    engine::Ref<engine::Shape> egoAlert, gasAlert;
    engine::Ref<engine::Shape> egoChargingGlow, gasChargingGlow;
    float gaugeMax = 570;  ///< The height of a gauge, in canvas units.
    engine::Ref<engine::Object> buffGaugeRoot;
    engine::Ref<engine::Image> buffGauge;
    float alertBlinkTime = 0.75F;
    engine::Ease alertBlinkEase = engine::Ease::InOutExpo;
    float chargingBlinkTime = 0.5F;
    engine::Ease chargingGlowBlinkEase = engine::Ease::InOutExpo;
    engine::Gradient egoBarColors, gasBarColors;

    float alertAlpha = 0;
    bool isEgoAlert = false;
    bool isGasAlert = false;

    // What is shown. Setting these does not change the play.
    float ego() const { return _ego; }
    float egoMax() const { return _egoMax; }
    float gas() const { return _gas; }
    float gasMax() const { return _gasMax; }
    void setEgo(float value);
    void setEgoMax(float value);
    void setGas(float value);
    void setGasMax(float value);

    // These change the play over `time` seconds and return the amount that there was room for. When `owner` goes (pass
    // `engine::Ref(this)`) they are cancelled, and the play keeps what it has been given so far.

    /// Fills the gauge.
    engine::Task<float> charging(ChargeType targetType, float time);
    engine::Task<float> charging(ChargeType targetType, float addEnergy, float time, engine::CancelToken owner);
    engine::Task<float> charging(ChargeType targetType, bool isFull, float addEnergy, float time,
                                 engine::CancelToken owner);
    engine::Task<float> discharging(ChargeType targetType, bool isZero, float subEnergy, float time,
                                    engine::CancelToken owner = {});
    /// Shows the gauge rising over `time` from `from` to what the play holds already, and leaves the play alone: for a
    /// trade that is paid and delivered in one frame, so that no save can hold the one without the other.
    engine::Task<> showCharging(ChargeType targetType, float from, float time, engine::CancelToken owner);
    /// The whole units of gas that would still fit in the play's tank: what the pump counts as room.
    static int gasRoom();

    /// Slides the buff gauge out, and follows the buff until that is gone or another takes its place.
    engine::Task<> openBuffGauge(engine::Ref<PlayerBuffBase> buff);
    /// `remain` runs from 1 to 0.
    void updateBuffGauge(float remain);
    void closeBuffGauge();

private:
    void onWake() override;

    void updateEgoGauge();
    void updateEgoCover();
    void updateGasGauge();
    void updateGasCover();
    void updateAlerts();
    engine::Tween startChargingGlow(ChargeType type);
    void setChargingGlow(ChargeType type, float level);
    void slideBuffGauge(float width, float seconds, engine::Ease curve);

    /// Changes the play's value by `amount`, which may be negative, while the gauge glows. With `isShownOnly` the play
    /// has that value already, and only the gauge moves towards it.
    engine::Task<> flow(ChargeType type, float amount, float time, engine::CancelToken owner, bool isShownOnly = false);
    static FloatParamSet& paramOf(ChargeType type);
    void show(ChargeType type, float value);

    engine::Ref<PlayerBuffBase> shownBuff;
    float _ego = 0;
    float _egoMax = 0;
    float _gas = 0;
    float _gasMax = 0;
};

ENGINE_ENUM(EgoGasGauge::ChargeType, ego, gas)

}  // namespace Kelvara::tolvane
