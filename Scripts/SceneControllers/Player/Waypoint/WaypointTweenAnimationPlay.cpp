/*
 * Starts the listed tweens, listens to those that are to be waited for, and suspends until their
 * completions have brought the counter to zero. The listeners are then removed, so a later run
 * doesn't count a completion twice.
 */
#include "Scripts/SceneControllers/Player/Waypoint/WaypointTweenAnimationPlay.h"

#include "Engine/Tween/TweenAnimation.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(WaypointTweenAnimationPlay);

void WaypointTweenAnimationPlay::describe(engine::Fields<WaypointTweenAnimationPlay>& fields) {
    fields.inherit<DirectedWaypointController>();
    ENGINE_FIELDS(fields, animations);
}

engine::Task<> WaypointTweenAnimationPlay::doPlayAll() {
    _waiting = addFinishListeners();
    co_await engine::waitUntil([this] { return _waiting <= 0; });
    removeFinishListeners();
}

int WaypointTweenAnimationPlay::addFinishListeners() {
    int waitedFor = 0;
    for (const auto& [isWaitFinish, animation] : animations) {
        if (!animation) continue;
        if (isWaitFinish) {
            animation->onComplete.listen(this, &WaypointTweenAnimationPlay::onFinish);
            ++waitedFor;
        }
        // Entries that aren't waited for play as well; they just never enter the count.
        animation->play();
    }
    return waitedFor;
}

// Goes over every entry that has a tween, including those that were never listened to.
void WaypointTweenAnimationPlay::removeFinishListeners() {
    for (const auto& entry : animations)
        if (entry.animation) entry.animation->onComplete.remove(this);
}

}  // namespace Kelvara::tolvane
