#include "Scripts/SceneControllers/Player/Waypoints.h"

#include "Engine/Render/Drawable.h"

namespace Kelvara::tolvane {
namespace {

/// A point that is at most something to look at while laying out the stage.
bool isBareMarker(const engine::Object& point) {
    return point.getAll<engine::Drawable>().size() == point.components().size();
}

}  // namespace

ENGINE_COMPONENT(Waypoints);

void Waypoints::describe(engine::Fields<Waypoints>& fields) {
    ENGINE_FIELDS(fields, moveSpeedAmp, points);
    fields.shorthand("points");
}

void Waypoints::onRead(const engine::Json& values) {
    if (points.size() < 2) values.fail("a path needs at least two points");
}

void Waypoints::onWake() {
    for (const auto& point : points) {
        _points.push_back(point->localPosition());
        if (isBareMarker(*point)) point->setActive(false);
    }
}

}  // namespace Kelvara::tolvane
