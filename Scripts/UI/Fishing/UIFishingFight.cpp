// From the strike until the fish is landed or gone, and the instruments that show it.

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Box.h"
#include "Engine/UI/Image.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/Rumbles.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Fishing/FishPull.h"
#include "Scripts/UI/Fishing/FishingDraggableLever.h"
#include "Scripts/UI/Fishing/FishingItemIDs.h"
#include "Scripts/UI/Fishing/UIFishing.h"

namespace Kelvara::tolvane {

using engine::clamp01, engine::Random, engine::Time;

namespace {

constexpr float pauseAfterStrike = 0.5F;
constexpr float tensionRampTime = 0.35F;  ///< The line takes up the load over this time, so no fight is lost at once.
// Both limits still hold, as judgeFight compares strictly: 0.91 keeps the fish and 0.92 loses it.
constexpr MinMaxValue holdingTension{0.09F, 0.91F};
constexpr float leverShakeReach = 32;
constexpr MinMaxValue leverShakeTime{0.2F, 1.2F};
constexpr int fewestLeverSwings = 2;
constexpr int leverSwingsLimit = 8;  ///< Never reached: the draw stops short of it.
constexpr float needleHomeTime = 1.2F;

}  // namespace

// The sign is settled here, so that the result can be added straight to the fish's pull.
float UIFishing::getWinchLeverValue() const {
    return isWinchLeverInverse ? -leverDraggable->value : leverDraggable->value;
}

int UIFishing::getModStage() { return Globals::body.get(); }

// The last entry of the table belongs to the winch item and overrides the body. Otherwise the
// body's level is the index, held within the table: with five entries, level 2 reads entry 2 and
// level 7 reads entry 4. The table needs at least one entry.
float UIFishing::windingFactor() const {
    const std::size_t last = stageToWinchSpeedAmp.size() - 1;
    const bool hasWinch = BelongingDataSet::getItemCount(currentPlay().Items, winchItemID) > 0;
    const auto body = static_cast<std::size_t>(std::max(getModStage(), 0));
    return stageToWinchSpeedAmp.at(hasWinch ? last : std::min(body, last));
}

// Moves from the wire display to the fight: the life bar fills up from empty, a short pause
// follows, and then the pull and the tension start.
engine::Task<> UIFishing::changeFishLifeMode() {
    isWireMode = false;
    playSE(hitSE).forget();
    const float fullLife = _targetFishDataSet->life / 100;
    lifeBar->setOffsetMin({lifeBar->offsetMin().x, 0});
    // judgeFight takes a life of 0 for a catch. That is why isFishLifeMode, which lets the main
    // loop judge, is switched on only after the bar has filled.
    _fishLife = 0;
    while (isFishing) {
        _fishLife = clamp01(_fishLife + changeFishLifeModeRechargeSpeed * Time::delta());
        if (_fishLife >= clamp01(fullLife)) break;
        updateLifeBar();
        co_await engine::nextFrame();
    }
    // The life may exceed what the bar can show. With a fullLife of 1.5 the filling stops at 1,
    // and the bar then stays full until the life drops below 1.
    _fishLife = fullLife;
    updateLifeBar();
    // The clock starts before the pause, so the pause uses up part of the time allowed.
    if (isForceEscape) forceEscapeTime = Time::now() + forceEscateWaitTime;

    InputController::gamepadVibration(rumbles::bite);
    co_await engine::delay(pauseAfterStrike);
    isLeverVibrate = isFishLifeMode = true;
    fishStruggleLoop().forget();
}

// Adds the fish's pull and the lever, and turns the sum into a tension each frame. The ramp starts
// at 0 and scales the sum: at 0.07 seconds a frame it grows by 0.2 and reaches its full 1 after
// five frames.
engine::Task<> UIFishing::fishStruggleLoop() {
    co_await engine::nextFrame();
    fishStrugglePullLoop().forget();
    for (float ramp = 0; isFishing; ramp = clamp01(ramp + Time::delta() / tensionRampTime)) {
        _wireTention = tensionUnder(ramp * (_fishPull + getWinchLeverValue()));
        co_await engine::nextFrame();
    }
}

// A fish without a struggle pattern leaves _fishPull as it is, and only the lever then changes the
// load.
engine::Task<> UIFishing::fishStrugglePullLoop() {
    if (!targetStruggle()) co_return;
    FishPull pull(*targetStruggle());
    while (isFishing) {
        _fishPull = pull.step();
        co_await engine::nextFrame();
    }
}

engine::Task<> UIFishing::lifeBarAndWireTentionArrowMainLoop() {
    while (isFishing) {
        if (isWireMode) {
            lifeBar->setOffsetMin({lifeBar->offsetMin().x, lifeBarDefaultHeight});
        } else if (isFishLifeMode) {
            // The bar and the arrow are drawn before judging, so the player sees the values that
            // ended the fight.
            updateLifeBar();
            placeTentionArrow(isTentionArrowInverse);
            if (const FishingEndStatus status = judgeFight(); status != FishingEndStatus::None) {
                // Returning after the ending keeps one fight from being judged twice.
                co_await endFishing(status);
                co_return;
            }
        }
        co_await engine::nextFrame();
    }
}

// The order settles ties. Time running out beats a catch, and a catch beats a bad tension: a life
// of 0 with a tension of 0.95 still lands the fish.
FishingEndStatus UIFishing::judgeFight() const {
    if (isForceEscape && Time::now() >= forceEscapeTime) return FishingEndStatus::ForceEscaped;
    if (_fishLife <= 0) return FishingEndStatus::Complete;
    const bool isLoose = _wireTention < holdingTension.min || _wireTention > holdingTension.max;
    return isLoose ? FishingEndStatus::Barashi : FishingEndStatus::None;
}

// Holding the lever stops the shake and puts the picture back in place. Otherwise a new random
// shake starts only when the last one is over, so they don't pile up.
void UIFishing::shakeLever() {
    engine::Object& picture = lever->object();
    if (leverDraggable->isDrag) {
        leverShake.kill();
        picture.setLocalPosition({});
    } else if (isLeverVibrate && !leverShake.isActive()) {
        const float reach = Random::range(-leverShakeReach, leverShakeReach);
        const float seconds = Random::range(leverShakeTime.min, leverShakeTime.max);
        const int swings = Random::range(fewestLeverSwings, leverSwingsLimit);
        leverShake = engine::tweenPunch(&picture, picture.offset, {{0, reach, 0}, swings}, seconds);
    }
}

// The top edge is set as a distance below the full height: a life of 1 gives 0, and 0.25 gives
// -0.75 of the height.
void UIFishing::updateLifeBar() {
    lifeBar->setOffsetMax({lifeBar->offsetMax().x, lifeBarDefaultHeight * (clamp01(_fishLife) - 1)});
    updateLifeBarColor();
}

void UIFishing::updateLifeBarColor() {
    if (!_targetFishDataSet) return;
    const float fullLife = clamp01(_targetFishDataSet->life / 100);
    // The colour follows the share of this fish's own full life. A fullLife of 0.5 with 0.25 left
    // gives 0.5. The test avoids dividing by zero.
    lifeBarImage->color = lifeBarColors.at(fullLife > 0 ? clamp01(_fishLife) / fullLife : 0);
}

void UIFishing::placeTentionArrow(bool isInverse) {
    engine::Vec3 position = tentionArrow->localPosition();
    // The ends are swapped on purpose of the scale: a tension of 0 sits at the largest y and 1 at
    // the smallest, unless isInverse turns it round.
    position.y = engine::lerp(arrowPosYMinMax.max, arrowPosYMinMax.min, isInverse ? 1 - _wireTention : _wireTention);
    tentionArrow->setLocalPosition(position);
}

void UIFishing::TentionArrowToHomePosition() {
    engine::Vec3 home = tentionArrow->localPosition();
    home.y = 0;
    engine::tweenLocalMove(tentionArrow, home, needleHomeTime).ease(engine::Ease::InOutQuart);
}

}  // namespace Kelvara::tolvane
