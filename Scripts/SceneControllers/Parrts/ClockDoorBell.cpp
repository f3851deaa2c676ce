/*
 * Turns play time into a hand angle and opens the door once that angle enters a range for the
 * current chapter. Enabling runs init, which sets the starting state; after that each fixed update
 * moves the hand through updateClock, tests it in checkOpen and passes the result to openDoor,
 * until the door opens. Doorless mode does a single test in init and switches its targets without
 * moving a hand.
 */
#include "Scripts/SceneControllers/Parrts/ClockDoorBell.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldText.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/SceneControllers/Effects/SpriteAnimation.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/InStageUIBase.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

constexpr float fullTurn = 360;

// The off list is applied last, so an object in both lists ends up inactive.
void switchTargets(const ClockDoorBell::Targets& on, const ClockDoorBell::Targets& off, bool isForced) {
    ClockDoorBell::setTargetsActive(on, true, isForced);
    ClockDoorBell::setTargetsActive(off, false, isForced);
}

}  // namespace

ENGINE_COMPONENT(ClockDoorBell);

void ClockDoorBell::describe(engine::Fields<ClockDoorBell>& fields) {
    ENGINE_FIELDS(fields, orbitTime, hand, opens, opensChapterOverrides, trip, sePrefab, doorOpenClip, doorCloseClip,
                  bellAnim, m_onOpenDoor);
    ENGINE_FIELDS(fields, openToActiveTargets, openToDeactiveTargets, closeStartToActiveTargets,
                  closeStartToDeactiveTargets);
    ENGINE_FIELDS(fields, isDoorlessMode, activeByOpenTimeTargets, deactiveByOpenTimeTargets, activeByCloseTimeTargets,
                  deactiveByCloseTimeTargets);
}

void ClockDoorBell::onRead(const engine::Json& values) {
    // checkOpen divides by orbitTime, so zero has to be refused when the values are read.
    if (orbitTime <= 0) values.fail("orbitTime must be above 0");
    if (!hand && !isDoorlessMode) values.fail("a ClockDoorBell needs a hand, or isDoorlessMode");
}

void ClockDoorBell::init() {
    if (isDoorlessMode) return initDoorless();
    tripMax = CommonHelper::mathParamCountMax(PlayerDataSet::tripDigitCount);
    // Needed before updateClock below, whose checkOpen uses bellTime to look ahead.
    if (bellAnim) bellTime = bellAnim->mathAnimationTotalTime();
    isPreOpen = false;
    isOpen = updateClock();
    openDoor(isOpen);
    showOpenRanges();
    // With the hand already in a range, openDoor has just switched the open targets, so these are
    // for a shut start only.
    if (GameSystem::instance && !isOpen) switchTargets(closeStartToActiveTargets, closeStartToDeactiveTargets, true);
}

void ClockDoorBell::initDoorless() {
    if (!GameSystem::instance) return;
    rot = CommonHelper::mathClockRot(currentPlay().playTime, orbitTime);
    if (checkOpen(std::abs(rot)))
        switchTargets(activeByOpenTimeTargets, deactiveByOpenTimeTargets, false);
    else
        switchTargets(activeByCloseTimeTargets, deactiveByCloseTimeTargets, false);
}

void ClockDoorBell::showOpenRanges() const {
    for (const auto& [mask, range] : getOpensByChapter()) {
        if (!mask) continue;
        // With a max of 120 and a mathMin360 of 30, the cutoff is 1 - 90 / 360 = 0.75; a wider
        // range gives a lower one.
        mask->alphaCutoff = 1 - (range.max - range.mathMin360()) / fullTurn;
        // Negated because ranges count clockwise, while the hand's clockwise turn is a falling
        // world angle.
        mask->object().setWorldAngle(-range.mathMin360());
    }
}

void ClockDoorBell::onFixedUpdate() {
    // Stopping once open keeps openDoor's event, sounds and target switches from repeating at
    // every step.
    if (isDoorlessMode || isOpen) return;
    isOpen = updateClock();
    openDoor(isOpen);
}

bool ClockDoorBell::updateClock() {
    if (!GameSystem::instance) return false;
    const std::int64_t playTime = currentPlay().playTime;
    rot = CommonHelper::mathClockRot(playTime, orbitTime);
    hand->object().setWorldAngle(rot);
    if (trip) {
        // Capped so the count fits its digits. At a digit count of 5, for instance, 12 turns are
        // padded to 00012.
        const int turns = std::clamp(CommonHelper::mathClockTrip(playTime, orbitTime), 0, tripMax);
        trip->text = fmt::format("{:0{}}", turns, PlayerDataSet::tripDigitCount);
    }
    // The hand's angle is zero or negative, but the ranges are in positive degrees.
    return checkOpen(std::abs(rot));
}

const ClockDoorBell::Opens& ClockDoorBell::getOpensByChapter() const {
    const int chapter = Globals::chapter.get();
    const auto row = std::ranges::find(opensChapterOverrides, chapter, &DoorBellClockOpenByChapter::chapter);
    // Only the first row for the chapter counts; a row without ranges falls back to the usual
    // ones, whereas an empty list is returned as it is.
    return row != opensChapterOverrides.end() && row->opens ? *row->opens : opens;
}

bool ClockDoorBell::checkOpen(float angle) {
    // Where the hand will be when the bell has rung. With a 120 second turn and a 4 second bell,
    // the lead is 360 / 120 * 4 = 12 degrees, so at 350 it tests 362, wrapped to 2. One
    // subtraction is enough as long as the bell lasts no longer than a turn.
    float bellAngle = angle + fullTurn / orbitTime * bellTime;
    if (bellAngle > fullTurn) bellAngle -= fullTurn;
    for (const DoorBellClockOpenDataSet& open : getOpensByChapter()) {
        // isPreOpen lets the bell start once per init, although the hand stays within the lead for
        // many steps.
        if (bellAnim && !isPreOpen && open.openAngle.isInRange360(bellAngle)) {
            isPreOpen = true;
            bellAnim->doPlayLoop().forget();
        }
        if (open.openAngle.isInRange360(angle)) return true;
    }
    return false;
}

void ClockDoorBell::openDoor(bool isOpening) {
    if (!isOpening) return object().setActive(true);
    m_onOpenDoor.raise();
    object().setActive(false);
    audioPlayAndDestroy(doorOpenClip);
    // Left with the hub to play later, since this object is inactive from here on.
    if (GameSystem::instance && doorCloseClip) GameSystem::instance->stageExitPlaySERequests.push_back(doorCloseClip);
    switchTargets(openToActiveTargets, openToDeactiveTargets, true);
}

void ClockDoorBell::audioPlayAndDestroy(const engine::Clip& clip) const {
    CommonHelper::audioPlayAndDestroy(sePrefab, clip).forget();
}

void ClockDoorBell::setTargetsActive(const Targets& targets, bool isActive, bool isForceSetActive) {
    for (const engine::Ref<engine::Object>& target : targets) {
        if (!target) continue;
        if (const auto tapObject = target->get<InStageUIBase>(); tapObject && !isForceSetActive)
            tapObject->setUIInactive(!isActive);
        else
            target->setActive(isActive);
    }
}

}  // namespace Kelvara::tolvane
