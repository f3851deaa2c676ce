#pragma once

#include <vector>

#include "Scripts/SceneControllers/Player/Waypoint/WaypointControllerBase.h"

namespace engine {
class TweenAnimation;
}  // namespace engine

namespace Kelvara::tolvane {

/// Plays tweens before the cart leaves the point.
class WaypointTweenAnimationPlay final : public DirectedWaypointController {
public:
    struct WaypointTweenAnimationPlayDataSet {
        bool isWaitFinish = false;
        engine::Ref<engine::TweenAnimation> animation;

        ENGINE_RECORD(isWaitFinish, animation)
    };

    static void describe(engine::Fields<WaypointTweenAnimationPlay>& fields);

    std::vector<WaypointTweenAnimationPlayDataSet> animations;

    /// Ends when those marked `isWaitFinish` have completed.
    engine::Task<> doPlayAll();

private:
    /// Plays the animations, and returns how many there are to wait for.
    int addFinishListeners();
    void removeFinishListeners();
    void onFinish() { --_waiting; }

    int _waiting = 0;
};

}  // namespace Kelvara::tolvane
