#include "Scripts/SceneControllers/Parrts/EgoGasAutoFullCharge.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Wait.h"
#include "Engine/Script/Variables.h"
#include "Scripts/UI/Base/Guards.h"
#include "Scripts/UI/Overlays/UIChapterDisp.h"
#include "Scripts/Utils/CommonHelper.h"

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
    const engine::Ref sound = CommonHelper::audioStartPlay(sePrefab, se, &object());
    if (EgoGasGauge::instance)
        co_await EgoGasGauge::instance->charging(chargeTarget, true, 0, chargeTime, engine::Ref(this));
    co_await engine::waitUntil([sound] { return !sound || !sound->get<engine::AudioSource>()->isPlaying(); });
    CommonHelper::audioStopAndDestroy(sound);
}

void EgoGasAutoFullCharge::chapter0Charged() {
    if (engine::globals().get<int>("Chapter") != 0) return;
    engine::globals().set("Chapter", 1);
    UIChapterDisp::doDisp();
}

}  // namespace Kelvara::tolvane
