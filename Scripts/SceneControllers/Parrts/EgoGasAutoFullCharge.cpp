/*
 * Charges a gauge in a detached task, either on start or when a scene event calls startCharge. The
 * cover request and the sound belong to the scope of chargeUnderCover, so both have ended before
 * the chapter moves on and onCharged is raised.
 */
#include "Scripts/SceneControllers/Parrts/EgoGasAutoFullCharge.h"

#include "Engine/Core/Wait.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/UI/Base/Guards.h"
#include "Scripts/UI/Overlays/UIChapterDisp.h"
#include "Scripts/Utils/PlayingSound.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(EgoGasAutoFullCharge);

void EgoGasAutoFullCharge::describe(engine::Fields<EgoGasAutoFullCharge>& fields) {
    ENGINE_FIELDS(fields, isOnStart, chargeTarget, chargeTime, se, sePrefab, onCharged);
    ENGINE_OPERATIONS(fields, startCharge);
}

void EgoGasAutoFullCharge::onStart() {
    if (isOnStart) startCharge();
}

engine::Task<> EgoGasAutoFullCharge::chargeLoop() {
    co_await chargeUnderCover();
    chapter0Charged();
    onCharged.raise();
}

engine::Task<> EgoGasAutoFullCharge::chargeUnderCover() {
    const CoverRequest cover(instanceId());
    const PlayingSound sound(sePrefab, se, &object());
    if (EgoGasGauge::instance)
        co_await EgoGasGauge::instance->charging(chargeTarget, true, 0, chargeTime, engine::Ref(this));
    // The gauge may be full before the sound is over; returning then would end the cover and the
    // sound early.
    co_await engine::waitUntil([&] { return !sound.isPlaying(); });
}

void EgoGasAutoFullCharge::chapter0Charged() {
    // Only chapter 0 moves on, to 1. In any other chapter a charge changes nothing here and shows
    // no chapter title.
    if (Globals::chapter.get() != 0) return;
    Globals::chapter.set(1);
    UIChapterDisp::doDisp();
}

}  // namespace Kelvara::tolvane
