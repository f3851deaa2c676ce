#pragma once

#include "Engine/Audio/Clip.h"
#include "Scripts/SceneControllers/Player/Waypoint/WaypointControllerBase.h"

namespace Kelvara::tolvane {

// The controllers that are nothing but a value for the drive to read.

class SpriteChanger;

/// Makes the cart face one way over the segment, whichever way it moves.
class WaypointRotationLockPoint final : public DirectedWaypointController {
public:
    static void describe(engine::Fields<WaypointRotationLockPoint>& fields);

    int forceDirection = -1;              ///< Below 1, the cart keeps the facing it has.
    bool forceDirectionZeroTime = false;  ///< Faces that way at once instead of turning.

private:
    void onRead(const engine::Json& values) override;
};

/// Replaces the path's speed factor over the segment.
class WaypointSpeedAmpOverride final : public DirectedWaypointController {
public:
    static void describe(engine::Fields<WaypointSpeedAmpOverride>& fields);

    float speedAmp = 1;
};

/// Replaces the sound of driving over the segment.
class WaypointAudio final : public DirectedWaypointController {
public:
    static void describe(engine::Fields<WaypointAudio>& fields);

    engine::Clip clip;
};

/// Makes the segment cost more gas.
class WaypointGasCostAmp final : public DirectedWaypointController {
public:
    static void describe(engine::Fields<WaypointGasCostAmp>& fields);

    float costAmp = 1;  ///< Added to the gas used each second.
};

/// Makes the segment cost more ego.
class WaypointEgoCostAmp final : public DirectedWaypointController {
public:
    static void describe(engine::Fields<WaypointEgoCostAmp>& fields);

    float costAmp = 1;  ///< Added to the ego used each second.
};

/// Stops the cart for its turn at this point, and turns a turntable with it.
class WaypointTurntableLink final : public WaypointControllerBase {
public:
    static void describe(engine::Fields<WaypointTurntableLink>& fields);

    float rotationFrameTime = 0.048F;      ///< Seconds for each step of the turn.
    engine::Ref<SpriteChanger> turnTable;  ///< Has a sprite for each of the cart's directions, and the sound.
};

/// Something that the cart carries from one point to another.
struct WaypointMoveTogetherDataSet {
    bool isResetPosition = false;  ///< It jumps onto the cart instead of keeping its distance.
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> removePoint;    ///< Where it is put down.
    engine::Ref<engine::Object> defaultParent;  ///< Whom it goes back to; noted when it is picked up.

    ENGINE_RECORD(isResetPosition, target, removePoint)
};

/// Has the cart pick something up here, if the place to put it down lies ahead.
class WaypointMoveTogether final : public WaypointControllerBase {
public:
    static void describe(engine::Fields<WaypointMoveTogether>& fields);

    WaypointMoveTogetherDataSet together;
};

}  // namespace Kelvara::tolvane
