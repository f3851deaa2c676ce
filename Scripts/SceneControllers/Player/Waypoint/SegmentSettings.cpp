/*
 * Registers the components that hold the settings of a segment or a point, and names the fields
 * read from data. They do little themselves: Player looks them up while driving and turning and
 * uses their values. Those that inherit from DirectedWaypointController are looked up by segment.
 */
#include "Scripts/SceneControllers/Player/Waypoint/SegmentSettings.h"

#include "Scripts/SceneControllers/Effects/SpriteChanger.h"
#include "Scripts/Utils/CommonHelper.h"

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

void WaypointRotationLockPoint::onRead(const engine::Json& values) {
    // Only the upper end is checked: 17 is refused, while 0 and negative numbers pass because
    // turnForSegment takes them as no turn.
    if (forceDirection > CommonHelper::directionCount)
        values.fail(
            fmt::format("there is no direction {}; choose from 1 (down) to 16, clockwise, or any number below 1 to "
                        "keep the cart's facing",
                        forceDirection));
}

void WaypointSpeedAmpOverride::describe(engine::Fields<WaypointSpeedAmpOverride>& fields) {
    fields.inherit<DirectedWaypointController>();
    // Replaces the route's moveSpeedAmp and is not multiplied with it: with a speed of 4, a route
    // value of 2 and 0.5 here, the cart rolls at 2.
    ENGINE_FIELDS(fields, speedAmp);
}

void WaypointAudio::describe(engine::Fields<WaypointAudio>& fields) {
    fields.inherit<DirectedWaypointController>();
    // An empty clip has the same effect as having no WaypointAudio on the segment.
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
    // turnTable may be left empty; the cart then turns alone, still at rotationFrameTime.
    ENGINE_FIELDS(fields, rotationFrameTime, turnTable);
}

void WaypointMoveTogether::describe(engine::Fields<WaypointMoveTogether>& fields) { ENGINE_FIELDS(fields, together); }

}  // namespace Kelvara::tolvane
