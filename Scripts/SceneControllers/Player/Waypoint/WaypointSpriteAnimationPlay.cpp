/*
 * Starts the frame animations found on the listed objects, then suspends until a counter of the
 * awaited ones is back at zero. Their finish events lower that counter.
 */
#include "Scripts/SceneControllers/Player/Waypoint/WaypointSpriteAnimationPlay.h"

#include "Scripts/SceneControllers/Effects/SpriteAnimation.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(WaypointSpriteAnimationPlay);

void WaypointSpriteAnimationPlay::describe(engine::Fields<WaypointSpriteAnimationPlay>& fields) {
    fields.inherit<DirectedWaypointController>();
    ENGINE_FIELDS(fields, animations);
}

engine::Task<> WaypointSpriteAnimationPlay::doPlayAll() {
    _waiting = 0;
    // Lives in the coroutine's frame, so the subscriptions are held until the wait is over.
    std::vector<engine::Subscription> finishes;
    for (const auto& entry : animations) {
        if (!entry.animation) continue;
        for (const auto& animation : entry.animation->getAll<SpriteAnimation>()) {
            if (!entry.id.empty() && animation->id != entry.id) continue;
            if (entry.isWaitFinish) {
                // Subscribed and counted before it plays, so an animation that finishes at once
                // still counts.
                finishes.push_back(animation->m_onFinish.subscribe(this, &WaypointSpriteAnimationPlay::onFinish));
                ++_waiting;
            }
            animation->doPlay();
        }
    }
    // With nothing to wait for, the count is 0 and the condition already holds.
    co_await engine::waitUntil([this] { return _waiting <= 0; });
}

}  // namespace Kelvara::tolvane
