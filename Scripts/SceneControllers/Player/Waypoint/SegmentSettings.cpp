#include "Scripts/SceneControllers/Player/Waypoint/SegmentSettings.h"

#include "Scripts/SceneControllers/Effects/SpriteChanger.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(WaypointRotationLockPoint);
ENGINE_COMPONENT(WaypointSpeedAmpOverride);
ENGINE_COMPONENT(WaypointAudio);
ENGINE_COMPONENT(WaypointGasCostAmp);
ENGINE_COMPONENT(WaypointEgoCostAmp);
ENGINE_COMPONENT(WaypointTurntableLink);
ENGINE_COMPONENT(WaypointMoveTogether);

void WaypointRotationLockPoint::describe(engine::Fields<WaypointRotationLockPoint>& fields) {
    fields.inherit<DirectedWaypointController>();
    ENGINE_FIELDS(fields, forceDirection, forceDirectionZeroTime);
}

void WaypointSpeedAmpOverride::describe(engine::Fields<WaypointSpeedAmpOverride>& fields) {
    fields.inherit<DirectedWaypointController>();
    ENGINE_FIELDS(fields, speedAmp);
}

void WaypointAudio::describe(engine::Fields<WaypointAudio>& fields) {
    fields.inherit<DirectedWaypointController>();
    ENGINE_FIELDS(fields, clip);
}

void WaypointGasCostAmp::describe(engine::Fields<WaypointGasCostAmp>& fields) {
    fields.inherit<DirectedWaypointController>();
    ENGINE_FIELDS(fields, costAmp);
}

void WaypointEgoCostAmp::describe(engine::Fields<WaypointEgoCostAmp>& fields) {
    fields.inherit<DirectedWaypointController>();
    ENGINE_FIELDS(fields, costAmp);
}

void WaypointTurntableLink::describe(engine::Fields<WaypointTurntableLink>& fields) {
    ENGINE_FIELDS(fields, rotationFrameTime, turnTable);
}

void WaypointMoveTogether::describe(engine::Fields<WaypointMoveTogether>& fields) { ENGINE_FIELDS(fields, together); }

}  // namespace Kelvara::tolvane
