// From the cast to the strike.

#include "Engine/Core/Failure.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Box.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/Rumbles.h"
#include "Scripts/Items/ItemDataSet.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Fishing/FishingDraggableLever.h"
#include "Scripts/UI/Fishing/UIFishing.h"
#include "Scripts/UI/Menus/UIOption.h"
#include "Scripts/Utils/PlayingSound.h"

namespace Kelvara::tolvane {

using engine::Random, engine::Time;

namespace {

// Runs a cast from the chosen tackle up to the strike. Starting one settles and pays for the
// ground bait, resets the flags and sets off leverLoop, which draws the fish at once and then
// counts the wait down frame by frame. When the time is right it starts hitWaitLoop beside itself,
// which either hands over to the fight or marks the bite as missed. These tasks speak to one
// another through the flags, and all of them end once isFishing goes off.
constexpr float bitingShare = 0.7F;  ///< A fish bites within this last share of the wait.
constexpr float shyTime = 2.5F;      ///< The seconds for which a movement of the lever keeps the fish away.
constexpr float needleShake = 32;
constexpr MinMaxValue needleShakeTime{0.2F, 0.6F};

}  // namespace

engine::Task<> UIFishing::doStartFishing() {
    _selectedHook = hookColumn().selected();
    _selectedGroundBait = groundBaitColumn().selected();
    // Ground bait already in the water is not paid for again: casting twice with the same kind
    // takes one, and changing the kind takes another.
    const bool isSetGroundBait = _selectedGroundBait && _selectedGroundBait != _currentGroundBait;
    _currentGroundBait = _selectedGroundBait;
    selectPanel->setShown(false);

    if (currentPlay().loadScriptVal(firstHelpDispedKey, 0) <= 0) {
        if (UIOption::instance) co_await UIOption::instance->openManual_Fishing_Task();
        if (!isOpen) co_return;  // The stage was left, and the manual went with it.
        // Noted only once the manual has been closed on an open screen, so a player who leaves the
        // stage midway is shown it again.
        currentPlay().saveScriptVal(firstHelpDispedKey, 1);
    }
    doOpenFishing(isSetGroundBait);
    // Comes after the cast has begun, because that is where the ground bait is paid for; the rows
    // then show what is left.
    recreateGroundBiteSelectItems();
}

void UIFishing::doOpenFishing(bool isSetGroundBait) {
    initFishing(isSetGroundBait);
    if (rod) rod->setActive(true);
    fishingPanel->setShown(true);
    coverWhileOpen();
}

void UIFishing::doCloseFishing() {
    isFishing = false;
    if (rod) rod->setActive(false);
    fishingPanel->setShown(false);
}

void UIFishing::initFishing(bool isSetGroundBait) {
    // Set before the loops are started, since they end as soon as they find it off.
    isFishing = true;
    playSE(startSE).forget();
    // Must come before leverLoop, which sets isForceEscape for the fish it draws; a later reset
    // would wipe that out.
    uiReset();
    leverDraggable->resetPos();
    leverLoop().forget();
    if (isSetGroundBait) subGroundBait();
}

void UIFishing::uiReset() {
    leverDraggable->isAutoCenter = true;
    isWireMode = true;
    isLeverVibrate = isHit = isHitFaild = isHitWaitMode = isFishLifeMode = isForceEscape = false;
    forceEscapeTime = 0;
    _fishLife = _fishPull = 0;
    // With no load the tension is 0.5, midway between slack and too tight.
    _wireTention = tensionUnder(0);
    resetTentionArrow();
    biteSign->setActive(false);
    lifeBar->setOffsetMin({lifeBar->offsetMin().x, 0});
    lifeBar->setOffsetMax({lifeBar->offsetMax().x, 0});
    lifeBarImage->color = lifeBarColors.at(1);
    lifeBarAndWireTentionArrowMainLoop().forget();
}

void UIFishing::subGroundBait() {
    // Ground bait that stacks no higher than one is not used up by a cast.
    if (!_selectedGroundBait || _selectedGroundBait->stackMax == 1) return;
    BelongingDataSet::subItem(currentPlay().Items, {_selectedGroundBait->id, 1});
    GateKeeper::saveNow();
}

const FishingFishDataSet* UIFishing::checkHit() const {
    const int groundBaitID = _selectedGroundBait ? _selectedGroundBait->id : 0;
    return FishingFishDataSet::draw(fishAry, _selectedHook->id, _selectedBait->id, groundBaitID);
}

bool UIFishing::targetEscapeCheck(const FishingFishDataSet* fish) const {
    // No fish, or one that fails its stage check, counts as bound to escape.
    if (!fish || !fish->checkStage()) return true;
    const FishingFishHooksDataSet* hook = fish->checkHook(_selectedHook->id);
    // The escape value is a percentage: at 30, a draw below 0.3 loses the fish. A hook that the
    // fish has no entry for adds no such risk.
    return hook && Random::value() < hook->escape / 100;
}

const FishingStrugglePullDataSet* UIFishing::targetStruggle() const {
    // Needs a drawn fish. The pointer returned leads into the table and holds until
    // initStrugglePulls clears it.
    const auto found = _struggleDic.find(_targetFishDataSet->struggleID);
    return found == _struggleDic.end() ? nullptr : &found->second;
}

engine::Task<> UIFishing::leverLoop() {
    _targetFishDataSet.reset();
    // Copied, so the cast keeps its fish even if the spot's list changes.
    if (const FishingFishDataSet* fish = checkHit()) _targetFishDataSet = *fish;
    isForceEscape = targetEscapeCheck(_targetFishDataSet ? &*_targetFishDataSet : nullptr);
    const float windingSpeed = winchSpeedMax * windingFactor();
    _hitWaitingTime = hitWaitMax;
    // A mark on the countdown, not a time since the cast. With a wait of 15 seconds it lies
    // between 0 and 10.5, so the bite comes 4.5 seconds after the cast at the earliest.
    const float bitePoint = hitWaitMax * bitingShare * Random::value();
    // Starts at the limit, so a lever left alone counts as idle from the second pass of the loop
    // on.
    float idleTime = shyTime;

    co_await engine::nextFrame();
    while (isFishing) {
        _hitWaitingTime -= Time::delta();
        if (isWireMode) awaitBite(bitePoint, idleTime > shyTime);
        // A lever pushed the other way counts as zero and gives the fish no life back. Half up, at
        // a top speed of 0.2 and a factor of 1, it takes 0.1 of a life bar a second.
        if (isFishLifeMode) _fishLife -= std::max(getWinchLeverValue(), 0.0F) * windingSpeed * Time::delta();
        shakeLever();
        // Any movement or counted click starts the idle time over, and the fish stays away until
        // it has passed shyTime again.
        if (isLeverClick || getWinchLeverValue() != 0) idleTime = 0;
        idleTime += Time::delta();
        co_await engine::nextFrame();
    }
}

void UIFishing::awaitBite(float bitePoint, bool isLeverIdle) {
    const bool isFishNear = _targetFishDataSet && isLeverIdle;
    // If the lever is moving when the bite point passes, the bite is put off and not lost: the
    // test holds again once the lever has been idle long enough. The three flags allow one bite
    // for each cast.
    if (isFishNear && !isHit && !isHitFaild && !isHitWaitMode && _hitWaitingTime <= bitePoint) {
        isHitWaitMode = true;
        hitWaitLoop().forget();
    } else if (_hitWaitingTime <= 0) {
        // A missed bite does not end the cast by itself; it is told here, when the countdown runs
        // out. It counts as a miss if the lever is idle at that moment, and as no bite otherwise.
        endFishing(isFishNear ? FishingEndStatus::HitFailed : FishingEndStatus::NoneTarget).forget();
    }
}

engine::Task<> UIFishing::hitWaitLoop() {
    if (!targetStruggle()) {
        engine::logError("there is no struggle pattern \"{}\"", _targetFishDataSet->struggleID);
        co_return;
    }
    // A copy, because the loop waits across frames and the table may be rebuilt when the screen is
    // enabled again.
    const FishingStrugglePullDataSet pattern = *targetStruggle();
    const PlayingSound hum(loopSEPrefab, tensionLoopSE);
    willHitAnimTentionArrow().forget();

    // Only a lever that has been at rest can strike, and the window opens anew when it first is.
    float windowEnd = mathHitWaitTime(pattern);
    bool hasRested = false;
    while (isFishing && isHitWaitMode) {
        const bool isAtRest = getWinchLeverValue() == 0;
        if (hasRested && (isLeverClick || !isAtRest)) {
            changeFishLifeMode().forget();
            isHit = true;
            break;
        }
        // The exchange lets only the first rest move the end of the window; later ones leave it
        // where it is.
        if (isAtRest && !std::exchange(hasRested, true)) windowEnd = mathHitWaitTime(pattern);
        if (_hitWaitingTime < windowEnd) {
            isHitFaild = true;
            break;
        }
        // Drops a click made before the lever had rested, which would otherwise strike as soon as
        // it did.
        isLeverClick = false;
        co_await engine::nextFrame();
    }
    isLeverClick = isHitWaitMode = false;
    // A strike turns the automatic centring off for the fight; after a miss it stays on.
    leverDraggable->isAutoCenter = !isHit;
}

float UIFishing::mathHitWaitTime(const FishingStrugglePullDataSet& pattern) const {
    // The window ends at a lower mark on the same countdown: at 8 seconds left and a draw of 1.5,
    // it closes when 6.5 are left.
    return _hitWaitingTime - Random::range(pattern.hitWaitTime.min, pattern.hitWaitTime.max);
}

engine::Task<> UIFishing::willHitAnimTentionArrow() {
    // Keeps a second shake from running beside the first, as both would move the same needle.
    if (std::exchange(isWillHitAnimTentionArrow, true)) co_return;
    biteSign->setActive(true);
    engine::Tween shake;
    while (isFishing && isWireMode && isHitWaitMode) {
        // A new jolt waits for the last one to finish, so each starts from the needle's resting
        // offset.
        if (!shake.isActive()) {
            InputController::gamepadVibration(rumbles::nibble);
            // Taken along the needle's own upright axis, so the jolt follows it however it is
            // turned, by up to 32 either way.
            const engine::Vec2 jolt = tentionArrow->localToParent().yAxis * Random::range(-needleShake, needleShake);
            const float seconds = Random::range(needleShakeTime.min, needleShakeTime.max);
            shake = engine::tweenPunch(tentionArrow, tentionArrow->offset, {{jolt, 0}}, seconds);
        }
        co_await engine::nextFrame();
    }
    biteSign->setActive(false);
    isWillHitAnimTentionArrow = false;
}

void UIFishing::onLeverClick() {
    // Clicks outside a bite are ignored, so an early one can't be stored up and used as a strike.
    if (isFishing && isHitWaitMode) isLeverClick = true;
}

}  // namespace Kelvara::tolvane
