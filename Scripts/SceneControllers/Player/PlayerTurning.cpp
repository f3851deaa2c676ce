/*
 * Turns the cart towards the next point in one of sixteen directions. makeFirstTurn works on the
 * spot and is waited for, while turnForSegment usually starts a turn that goes on as the cart
 * rolls. Both can hand over to turnOnTable, which keeps a turntable's sprite in step with the
 * cart's. A rotation lock on a segment replaces the computed direction.
 */
#include "Engine/Audio/AudioSource.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/SceneControllers/Effects/SpriteChanger.h"
#include "Scripts/SceneControllers/Player/Player.h"
#include "Scripts/SceneControllers/Player/PlayerAmination.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

int Player::directionTo(const engine::Object& point, bool isDepthCounted) const {
    // Both ways give the same heading, but depth shortens the vector: a way of (3, 4, 12) gives
    // about (0.23, 0.31) with depth counted and (0.6, 0.8) without.
    const engine::Vec3 way = point.localPosition() - object().localPosition();
    // The turn on the spot looks only across the stage; a turn on the move measures the way with its depth.
    const engine::Vec2 across =
        isDepthCounted ? engine::Vec2(engine::directionOf(way)) : engine::directionOf(engine::Vec2(way));
    return CommonHelper::VectorToDir16(across, 0);
}

engine::Task<> Player::makeFirstTurn(bool isForceTurned) {
    // turnForSegment applies this lock when the first segment starts, so turning here would only
    // be undone.
    if (controllerFor<WaypointRotationLockPoint>(1)) co_return;
    const int direction = directionTo(*route[1], false);
    if (isForceTurned) {
        animation->updateSprite(direction);
    } else if (const auto link = route.front()->get<WaypointTurntableLink>()) {
        co_await turnOnTable(link, direction, Universe::isOriginalRotation);
    } else {
        auto sound = playSE(turneSE);
        const engine::Defer silence([&] { stopAndDestroySE(sound); });
        co_await animation->rotateTo(direction, false, Universe::isOriginalRotation);
    }
}

engine::Task<> Player::turnForSegment(int index) {
    const auto lock = controllerFor<WaypointRotationLockPoint>(index);
    const int direction = lock ? lock->forceDirection : directionTo(*route[index], true);
    if (direction < 1) co_return;

    // A turntable at the first point has had its part in the first turn.
    const auto link = index > 1 ? route[index - 1]->get<WaypointTurntableLink>() : nullptr;
    // A lock that takes no time wins over a turntable. Without either, the turn is not waited for
    // and runs alongside the roll.
    if (lock && lock->forceDirectionZeroTime)
        animation->updateSprite(direction);
    else if (link)
        co_await turnOnTable(link, direction, false);
    else
        animation->rotateTo(direction, true, false).forget();
}

engine::Task<> Player::turnOnTable(engine::Ref<WaypointTurntableLink> link, int direction, bool isOriginalDirection) {
    // A turn on the spot takes its pace from the animation, so the table's pace is lent to it. The
    // guard puts the usual one back even if the wait is cut short.
    const float usualFrameTime = std::exchange(animation->frameTime, link->rotationFrameTime);
    const engine::Defer restore([&] {
        if (animation) animation->frameTime = usualFrameTime;
        overrideMoveSound({});
    });
    const engine::Ref<SpriteChanger> table = link->turnTable;
    overrideMoveSound(table ? table->seClip : engine::Clip());
    if (moveSound) moveSound->mute = true;  // The cart stands still, also on a table that makes no sound.

    // Held instead of awaited, so that the table can follow the cart frame by frame.
    const engine::Task<> turn = animation->rotateTo(direction, false, isOriginalDirection);
    co_await engine::waitUntil([&] {
        // Directions count from 1 and the table's sprites from 0, so direction 16 shows sprite 15.
        // Setting it before the test lets the table show the final direction too.
        if (table) table->changeSprite(animation->dir - 1);
        return turn.isDone();
    });
}

}  // namespace Kelvara::tolvane
