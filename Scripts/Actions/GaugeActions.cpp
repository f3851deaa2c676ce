// The actions that read, charge and drain the gauges, and pay and earn stamps.

#include "Scripts/Actions/GameAction.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/Guards.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"
#include "Scripts/Utils/PlayingSound.h"

namespace Kelvara::tolvane {
namespace {

using engine::FloatVar, engine::IntVar, engine::ScriptEvent;
using ChargeType = EgoGasGauge::ChargeType;

/// An action that changes a gauge over time, to a sound which it then hears out.
class GaugeChange : public TaskAction<GameSystem> {
protected:
    // Stands in, through `valueOr`, for a charge or discharge time that is not set.
    static constexpr float defaultSeconds = 0.8F;

    // Takes `change` by value because `Charge::run` returns this task without awaiting it: the
    // callable has to live in this coroutine's own frame, not in that of its caller.
    engine::Task<> changeWithSound(std::function<engine::Task<float>()> change) {
        // A local of the coroutine, so it lives through both waits below and is destroyed when the
        // task ends or is cancelled.
        const PlayingSound sound(sePrefab, seClip);
        co_await change();
        // The task lasts as long as the longer of the two. With a change of 0.8 seconds and a
        // sound of 2, `finishEvent` goes out after about 2 seconds; a sound that never stopped
        // would hold it back for good.
        co_await engine::waitUntil([&] { return !sound.isPlaying(); });
    }

    engine::Template sePrefab;
    engine::Clip seClip;
};

/// Fills a gauge.
template <ChargeType gauge>
class Charge final : public GaugeChange {
public:
    static void describe(engine::Fields<Charge>& fields) {
        // The bases have no `describe` of their own, so the fields inherited from `GaugeChange`
        // and `TaskAction` are listed here too.
        ENGINE_FIELDS(fields, chargeTime, sePrefab, seClip, finishEvent);
    }

private:
    engine::Task<> run() override {
        const float seconds = chargeTime.valueOr(defaultSeconds);
        // The lambda copies `seconds` and does not use `this`; `gauge` is a template argument and
        // needs no capture.
        return changeWithSound([=] { return EgoGasGauge::instance->charging(gauge, seconds); });
    }

    FloatVar chargeTime;
};

using Tolvane_Charge_Ego = Charge<ChargeType::ego>;
using Tolvane_Charge_Gas = Charge<ChargeType::gas>;

class Tolvane_Discharge_Ego final : public GaugeChange {
public:
    static void describe(engine::Fields<Tolvane_Discharge_Ego>& fields) {
        ENGINE_FIELDS(fields, discharge, dischargeTime, sePrefab, seClip, finishEvent);
    }

private:
    engine::Task<> run() override {
        // Rumbles until the sound has ended as well. This is why `run` is a coroutine here and
        // awaits the change: if it returned the task as `Charge::run` does, the rumble would be
        // destroyed at once.
        const LoopingRumble rumble;
        co_await changeWithSound([amount = discharge.value(), seconds = dischargeTime.valueOr(defaultSeconds)] {
            return EgoGasGauge::instance->discharging(ChargeType::ego, false, amount, seconds, {});
        });
    }

    FloatVar discharge, dischargeTime;
};

using Reader = ImmediateAction<GameSystem, WhenAbsent::stall>;

// Like every `Reader`, it neither writes its variable nor finishes without a `GameSystem`, so the
// script does not go on with a value that was never read.
class Tolvane_Play_Get_Ego final : public Reader {
public:
    static void describe(engine::Fields<Tolvane_Play_Get_Ego>& fields) { ENGINE_FIELDS(fields, egoValue); }

private:
    void run() override { egoValue.set(engine::saturate(currentPlay().ego.value)); }

    IntVar egoValue;
};

// Gives the upper limit of the gas gauge, not what is in it.
class Tolvane_Play_Get_Gas_Max final : public Reader {
public:
    static void describe(engine::Fields<Tolvane_Play_Get_Gas_Max>& fields) { ENGINE_FIELDS(fields, gasMaxValue); }

private:
    void run() override { gasMaxValue.set(engine::saturate(currentPlay().gas.max)); }

    IntVar gasMaxValue;
};

class Tolvane_Play_Get_Gas_Free final : public Reader {
public:
    static void describe(engine::Fields<Tolvane_Play_Get_Gas_Free>& fields) { ENGINE_FIELDS(fields, freeValue); }

private:
    // `gasRoom` is called on the class, so no gauge instance is used here.
    void run() override { freeValue.set(EgoGasGauge::gasRoom()); }

    IntVar freeValue;
};

class Tolvane_GetGasPrice final : public Reader {
public:
    static void describe(engine::Fields<Tolvane_GetGasPrice>& fields) { ENGINE_FIELDS(fields, priceValue); }

private:
    // The price is that of the moment of entry; the variable does not follow later changes.
    void run() override { priceValue.set(GameSystem::instance->getGasChargePrice()); }

    IntVar priceValue;
};

class Tolvane_Play_Get_CharacterStatus final : public Reader {
public:
    static void describe(engine::Fields<Tolvane_Play_Get_CharacterStatus>& fields) { ENGINE_FIELDS(fields, intVal); }

private:
    void run() override { intVal.set(currentPlay().getCharacterStatus()); }

    IntVar intVal;
};

using StampAction = ImmediateAction<GameSystem, WhenAbsent::finish>;

// Has no event and no result. A script that must know whether the player can afford the price asks
// `Tolvane_Play_Stamp_Check` first.
class Tolvane_Play_Pay final : public StampAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Pay>& fields) { ENGINE_FIELDS(fields, priceValue); }

private:
    void run() override {
        // With no price set nothing is paid, yet the action still finishes.
        if (priceValue.isSet()) GameSystem::instance->stampPay(priceValue.value());
    }

    IntVar priceValue;
};

class Tolvane_Play_Stamp_Add final : public StampAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Stamp_Add>& fields) { ENGINE_FIELDS(fields, stamp); }

private:
    void run() override { GameSystem::instance->stampAdd(stamp.value()); }

    IntVar stamp;
};

/// Sends `OKEvent` when the player has at least `requestStamp`, else `NGEvent`.
class Tolvane_Play_Stamp_Check final : public StampAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Stamp_Check>& fields) {
        ENGINE_FIELDS(fields, requestStamp, playerStampValue, OKEvent, NGEvent);
    }

private:
    void run() override {
        // Stored before the event is sent, so that the state it leads to can already read the
        // number, on either outcome.
        playerStampValue.set(currentPlay().stamp);
        // Having exactly enough is OK: with 5 stamps, a request of 5 sends `OKEvent` and one of 6
        // sends `NGEvent`.
        send(currentPlay().stamp < requestStamp.value() ? NGEvent : OKEvent);
    }

    IntVar requestStamp = 0, playerStampValue;
    ScriptEvent OKEvent, NGEvent;
};

ENGINE_ACTION(Tolvane_Discharge_Ego);
ENGINE_ACTION(Tolvane_Play_Get_Ego);
ENGINE_ACTION(Tolvane_Play_Get_Gas_Max);
ENGINE_ACTION(Tolvane_Play_Get_Gas_Free);
ENGINE_ACTION(Tolvane_GetGasPrice);
ENGINE_ACTION(Tolvane_Play_Get_CharacterStatus);
ENGINE_ACTION(Tolvane_Play_Pay);
ENGINE_ACTION(Tolvane_Play_Stamp_Add);
ENGINE_ACTION(Tolvane_Play_Stamp_Check);
// The macro is given the aliases because `Charge` alone is a template, not a type.
ENGINE_ACTION(Tolvane_Charge_Ego);
ENGINE_ACTION(Tolvane_Charge_Gas);

}  // namespace
}  // namespace Kelvara::tolvane
