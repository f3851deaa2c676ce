/*
 * Derives the hand's angle and the trip count from one reading of play time at each fixed update,
 * so the two agree.
 */
#include "Scripts/UI/Overlays/UIClock.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIClock);

void UIClock::describe(engine::Fields<UIClock>& fields) { ENGINE_FIELDS(fields, hand, trip); }

void UIClock::onStart() {
    startTime = static_cast<float>(engine::Time::now());
    tripMax = CommonHelper::mathParamCountMax(PlayerDataSet::tripDigitCount);
}

void UIClock::onFixedUpdate() {
    if (!GameSystem::instance) return;
    const std::int64_t playTime = currentPlay().playTime;
    _rot = CommonHelper::mathClockRot(playTime, PlayerDataSet::clockRotationTime);
    hand->object().localAngles.z = _rot;

    const int turns = mathTrip(playTime);
    // exchange stores the new count and returns the old one, so the text is rebuilt only on a
    // change. shownTrip begins at -1, which no clamped count equals, so even 0 turns are written
    // the first time.
    if (trip && std::exchange(shownTrip, turns) != turns)
        trip->setText(CommonHelper::intToBallNumbers(turns, PlayerDataSet::tripDigitCount));
}

int UIClock::mathTrip(std::int64_t playTime) const {
    return std::clamp(CommonHelper::mathClockTrip(playTime, PlayerDataSet::clockRotationTime), 0, tripMax);
}

}  // namespace Kelvara::tolvane
