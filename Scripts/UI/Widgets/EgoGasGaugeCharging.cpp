/*
 * Moves the play's ego or gas over time, with the gauge following. The public tasks work out how
 * much can move and pass it, signed, to flow, which spreads it over frames while the gauge glows.
 * Each frame changes the play and shows the result, or moves the gauge alone for showCharging.
 * When the play ends, the movement stops.
 */
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"

namespace Kelvara::tolvane {
namespace {

/// From then on the play's gauges hold what it will resume with, and must be left alone.
bool hasPlayEnded() { return currentPlay().isDead; }

}  // namespace

engine::Task<float> EgoGasGauge::charging(ChargeType targetType, float time) {
    return charging(targetType, true, 0, time, {});
}

engine::Task<float> EgoGasGauge::charging(ChargeType targetType, float addEnergy, float time,
                                          engine::CancelToken owner) {
    return charging(targetType, false, addEnergy, time, std::move(owner));
}

engine::Task<float> EgoGasGauge::charging(ChargeType targetType, bool isFull, float addEnergy, float time,
                                          engine::CancelToken owner) {
    const float room = paramOf(targetType).max - paramOf(targetType).value;
    // With a maximum of 100 and a value of 70, asking for 50 gives 30.
    const float amount = isFull ? room : std::min(addEnergy, room);
    // A value above its maximum leaves negative room, and the floor of 0 keeps a charge from
    // draining it.
    co_await flow(targetType, std::max(amount, 0.0F), time, owner);
    // Lands exactly on full, even if something else changed the value meanwhile.
    if (isFull && !hasPlayEnded()) show(targetType, paramOf(targetType).setFull());
    co_return amount;
}

engine::Task<float> EgoGasGauge::discharging(ChargeType targetType, bool isZero, float subEnergy, float time,
                                             engine::CancelToken owner) {
    const float held = paramOf(targetType).value;
    const float amount = isZero ? held : std::min(subEnergy, held);
    co_await flow(targetType, -std::max(amount, 0.0F), time, owner);
    if (isZero && !hasPlayEnded()) show(targetType, paramOf(targetType).setZero());
    co_return amount;
}

engine::Task<> EgoGasGauge::showCharging(ChargeType targetType, float from, float time, engine::CancelToken owner) {
    // Taking this difference off the play's value again makes flow start at `from`.
    co_await flow(targetType, paramOf(targetType).value - from, time, std::move(owner), true);
}

engine::Task<> EgoGasGauge::flow(ChargeType type, float amount, float time, engine::CancelToken owner,
                                 bool isShownOnly) {
    engine::Tween blink = startChargingGlow(type);
    // Runs on every way out, cancelling included. The blink is killed first, or it could light the
    // glow again.
    const engine::Defer darken([&] {
        blink.kill();
        setChargingGlow(type, 0);
        if (isShownOnly && GameSystem::instance)
            show(type, paramOf(type).value);  // However it ends, it tells the truth.
    });
    // At least one fixed step, so a time of 0 does not divide by zero.
    const float duration = std::max(time, engine::Time::fixedDelta);
    const double startValue = paramOf(type).value - (isShownOnly ? amount : 0);
    float elapsed = 0;
    float moved = 0;
    while (!hasPlayEnded()) {
        // The cap makes elapsed equal duration exactly in the last frame, which the test that ends
        // the loop relies on.
        elapsed = std::min(elapsed + engine::Time::delta(), duration);
        // The total due by now, of which the play gets only the part not yet moved: for 10 over 1
        // second, 4 is due at 0.4 and 6 at 0.6, so 2 is added. Changes made by others between
        // frames therefore survive.
        const float due = amount * (elapsed / duration);
        if (isShownOnly)
            show(type, static_cast<float>(startValue + due));
        else
            show(type, paramOf(type).add(due - std::exchange(moved, due)));
        if (elapsed == duration) break;
        // Cancelling the owner ends the task here, and the play keeps what has moved.
        co_await engine::nextFrame(owner);
    }
    if (isShownOnly) co_return;
    // So many small steps add up to a hair more or less, and a hair of ego is the difference between life and death.
    constexpr double hair = 0.001;
    // A larger difference is no rounding error, so the value is then left as it is.
    if (const double exact = startValue + amount; std::abs(paramOf(type).value - exact) < hair)
        show(type, paramOf(type).value = static_cast<float>(exact));
}

int EgoGasGauge::gasRoom() {
    const FloatParamSet& gas = currentPlay().gas;
    return engine::saturate(std::trunc(gas.max) - std::trunc(gas.value));
}

// A reference into the play itself, so changes made through it are changes to the play.
FloatParamSet& EgoGasGauge::paramOf(ChargeType type) {
    PlayDataSet& play = currentPlay();
    return type == ChargeType::ego ? play.ego : play.gas;
}

void EgoGasGauge::show(ChargeType type, float value) {
    if (type == ChargeType::ego)
        setEgo(value);
    else
        setGas(value);
}

}  // namespace Kelvara::tolvane
