#pragma once

#include <vector>

#include "Scripts/SceneControllers/Player/Waypoint/WaypointControllerBase.h"

namespace Kelvara::tolvane {

/// Plays frame animations before the cart leaves the point; or on arrival, when the path ends here and `nextPoint` is
/// the point itself.
class WaypointSpriteAnimationPlay final : public DirectedWaypointController {
public:
    struct WaypointSpriteAnimationPlayDataSet {
        bool isWaitFinish = false;
        engine::Ref<engine::Object> animation;
        std::string id;  ///< Which of the object's animations; empty for all.

        ENGINE_RECORD(isWaitFinish, animation, id)
    };

    static void describe(engine::Fields<WaypointSpriteAnimationPlay>& fields);

    std::vector<WaypointSpriteAnimationPlayDataSet> animations;

    /// Ends when those marked `isWaitFinish` have finished.
    engine::Task<> doPlayAll();

private:
    void onFinish() { --_waiting; }

    int _waiting = 0;
};

}  // namespace Kelvara::tolvane
