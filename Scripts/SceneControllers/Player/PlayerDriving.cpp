/*
 * Drives the cart along a route of waypoints. moveTo starts moveToLoop, which builds the route and
 * makes the first turn; moveWaypointLoop then drives the segments in order, and arrive tells the
 * stop and the caller. Index i of the shared route stands for the segment that ends at point i, so
 * segments count from 1. The `driving` flag keeps a second drive from replacing the route under
 * the first.
 */
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Player/Player.h"
#include "Scripts/SceneControllers/Player/PlayerNaviPoint.h"
#include "Scripts/SceneControllers/Player/Waypoint/WaypointCameraVibration.h"
#include "Scripts/SceneControllers/Player/Waypoint/WaypointExitSE.h"
#include "Scripts/SceneControllers/Player/Waypoint/WaypointForceExit.h"
#include "Scripts/SceneControllers/Player/Waypoint/WaypointSpriteAnimationPlay.h"
#include "Scripts/SceneControllers/Player/Waypoint/WaypointTweenAnimationPlay.h"
#include "Scripts/SceneControllers/Player/Waypoints.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

/// A segment no longer than this takes no time.
constexpr float negligibleDistance = 0.05F;

// The pointer to member lets one helper read a setting from different controller types, with a
// fallback where the segment has no such controller.
template <class Controller>
float valueOr(const engine::Ref<Controller>& controller, float Controller::* setting, float fallback) {
    return controller ? *controller.*setting : fallback;
}

/// The game's clock in milliseconds. It moves by the capped frame delta, so a stall or a minimised window adds no
/// driving time.
std::int64_t gameMilliseconds() { return std::llround(engine::Time::now() * 1000); }

}  // namespace

void Player::moveTo(engine::Ref<Waypoints> wPoints, bool isForceTurned, std::function<void()> onComleteCallBack) {
    moveToLoop(std::move(wPoints), isForceTurned, std::move(onComleteCallBack)).forget();
}

engine::Task<> Player::moveToLoop(engine::Ref<Waypoints> wPoints, bool isForceTurned,
                                  std::function<void()> onComleteCallBack) {
    // A request made during a drive is dropped, and its callback is never called.
    if (driving) co_return;
    engine::Ref<PlayerNaviPoint> stop;
    route = CommonHelper::makeWaypoints(object().localPosition(), *wPoints, stop);
    {
        // The guard clears the flag even if the turn throws. moveWaypointLoop raises it again for
        // the rest of the drive.
        driving = true;
        const engine::Defer endOfTurn([this] { driving = false; });
        co_await makeFirstTurn(isForceTurned);
    }
    moveWaypointLoop(wPoints->moveSpeedAmp, stop, std::move(onComleteCallBack)).forget();
}

engine::Task<> Player::moveWaypointLoop(float speedAmp, engine::Ref<PlayerNaviPoint> nextNaviPoint,
                                        std::function<void()> onComplete) {
    {
        driving = true;
        const engine::Defer endOfDrive([this] { driving = false; });
        co_await driveSegments(speedAmp);
        // An animation that names the last point itself as its nextPoint belongs to the arrival.
        // It plays to its end before the stop and the caller are told.
        const auto arrivalAnimations = route.back()->getAll<WaypointSpriteAnimationPlay>();
        for (const auto& animations : arrivalAnimations)
            if (animations->nextPoint == route.back()) co_await animations->doPlayAll();
    }
    // The scope above has closed, so `driving` is already false here and onComplete can start
    // another drive without being turned away.
    arrive(nextNaviPoint, onComplete);
}

engine::Task<> Player::driveSegments(float speedAmp) {
    setForcePosition(route.front()->localPosition());
    moveSound = playSE(moveSE);
    // A guard rather than a last line, so that neither sound outlives the drive if a segment
    // throws.
    const engine::Defer silence([this] {
        stopAndDestroySE(moveSound);
        stopAndDestroySE(overrideSound);
    });
    for (int index = 1; index < std::ssize(route); ++index) co_await driveSegment(index, speedAmp);
}

engine::Task<> Player::driveSegment(int index, float speedAmp) {
    const auto vibration = controllerFor<WaypointCameraVibration>(index);
    if (vibration) vibration->startVibration();
    // `vibration` is declared before the guard and so is still there when the guard runs, however
    // the segment ends.
    const engine::Defer calm([&] {
        if (vibration) vibration->stopVibration();
    });
    attachTogetherObjects(index);
    removeTogetherObject(route, index);
    co_await turnForSegment(index);

    const auto audio = controllerFor<WaypointAudio>(index);
    // Set after the turn, because turnOnTable finishes by passing an empty clip and would undo an
    // earlier choice. A segment without audio passes an empty clip as well, so the clip of the
    // segment before is not kept.
    overrideMoveSound(audio ? audio->clip : engine::Clip());
    if (const auto tweens = controllerFor<WaypointTweenAnimationPlay>(index)) co_await tweens->doPlayAll();
    if (const auto frames = controllerFor<WaypointSpriteAnimationPlay>(index)) co_await frames->doPlayAll();

    co_await rollTo(
        route[index]->localPosition(),
        speed * valueOr(controllerFor<WaypointSpeedAmpOverride>(index), &WaypointSpeedAmpOverride::speedAmp, speedAmp),
        valueOr(controllerFor<WaypointGasCostAmp>(index), &WaypointGasCostAmp::costAmp, 0),
        valueOr(controllerFor<WaypointEgoCostAmp>(index), &WaypointEgoCostAmp::costAmp, 0));
}

// Moves in a straight line, one step a frame, until the next step would reach the target or the
// time is up, and then lands on the target. Gas and ego are charged at the top of each pass, so
// even a segment that takes no time is charged once.
engine::Task<> Player::rollTo(engine::Vec3 target, float unitsPerSecond, float gasCostAmp, float egoCostAmp) {
    const float length = glm::distance(object().localPosition(), target);
    // A length of 10 at 4 units per second ends 2.5 seconds from now. A negligible length ends
    // now, so the loop breaks in its first pass.
    const double endTime = engine::Time::now() + (length > negligibleDistance ? length / unitsPerSecond : 0);
    std::int64_t countedUntil = gameMilliseconds();
    while (true) {
        // The gauges of a play that has ended hold what it will resume with.
        if (!currentPlay().isDead) {
            currentPlay().movingGasConsumption(gasCostAmp);
            currentPlay().movingEgoConsumption(egoCostAmp);
        }
        const engine::Vec3 remaining = target - object().localPosition();
        const float step = unitsPerSecond * engine::Time::delta();
        // The first test prevents a step past the target; the second ends the roll on time if the
        // steps have fallen short.
        if (step >= glm::length(remaining) || engine::Time::now() >= endTime) break;
        setForcePosition(object().localPosition() + engine::directionOf(remaining) * step);

        co_await engine::nextFrame();
        const std::int64_t now = gameMilliseconds();
        // The exchange returns the last reading and stores the new one, so rounding never loses or
        // repeats a millisecond: readings of 1000, 1017 and 1033 add 17 and 16, which is 33 in
        // all.
        currentPlay().moveTime = engine::saturatingAdd(currentPlay().moveTime, now - std::exchange(countedUntil, now));
    }
    // Landing exactly on the point keeps small errors from adding up over the segments.
    setForcePosition(target);
}

void Player::arrive(const engine::Ref<PlayerNaviPoint>& stop, const std::function<void()>& onComplete) {
    const Route driven = std::move(route);  // The callback may start the next drive.
    if (stop) stop->welcome();
    if (onComplete) onComplete();
    // driveSegment passes the index of the segment about to start. The size is one past the last
    // index and stands for the end of the route: with 3 points, segments 1 and 2 are followed by
    // 3.
    removeTogetherObject(driven, static_cast<int>(driven.size()));
    for (const auto& controller : driven.back()->getAll<WaypointControllerBase>()) {
        if (const auto sound = controller.as<WaypointExitSE>()) sound->setExitSE();
        if (const auto exit = controller.as<WaypointForceExit>()) exit->doMoveStage();
    }
}

}  // namespace Kelvara::tolvane
