/*
 * Turns a path's points into a route that starts at the end nearer to a given position.
 */
#include "Scripts/SceneControllers/Player/PlayerNaviPoint.h"
#include "Scripts/SceneControllers/Player/Waypoints.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

std::vector<engine::Ref<engine::Object>> CommonHelper::makeWaypoints(engine::Vec3 start, const Waypoints& master,
                                                                     engine::Ref<PlayerNaviPoint>& naviPoint) {
    const auto distanceTo = [&](engine::Vec3 point) {
        const engine::Vec2 place = point + master.object().localPosition();
        return glm::distance(start, engine::Vec3(place, 0));
    };
    std::vector<engine::Ref<engine::Object>> route = master.points;
    // On a tie the authored order stays.
    if (distanceTo(master.getWaypoints().at(0)) > distanceTo(master.getWaypoints().back())) std::ranges::reverse(route);
    // Read after the reversal, so it belongs to the end where the route finishes.
    naviPoint = route.back()->get<PlayerNaviPoint>();
    return route;
}

}  // namespace Kelvara::tolvane
