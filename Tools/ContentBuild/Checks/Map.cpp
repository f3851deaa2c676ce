/*
 * Compares the map_points table with what is built in the scenes, in both directions. The first
 * two checks start from the rows and look for the stop, the scene and the floor that each names.
 * The last starts from the stops and looks for their row and their area marker, and runs only for
 * a complete build. Both directions identify a stop by the key() of its scene and object names.
 */
#include <set>

#include "Engine/UI/Box.h"
#include "Scripts/SceneControllers/Player/PlayerNaviPoint.h"
#include "Scripts/UI/Menus/UIMapView.h"
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

auto mapPoints(const Project& project) {
    return project.rows<UIMapView::MapPointDataSet>(project.tables["map_points"]);
}

// The name compared is that of the object that carries the stop. Inactive stops count too, as
// components() includes them.
bool hasStop(const Document& stage, const std::string& name) {
    return std::ranges::any_of(stage.components<PlayerNaviPoint>(),
                               [&](const auto& stop) { return stop->object().name == name; });
}

const Check mapPointsNameStops([](const Project& project) {
    std::set<std::string> listed;
    for (const auto& point : mapPoints(project)) {
        for (const auto& name : point.pointNames) {
            // The set spans all rows, so a stop is reported at its second mention, whether in the
            // same row or another.
            if (!listed.insert(name.key()).second)
                project.error(point.origin, "{} is on the map already; keep one", name.key());
            project.requireAsset(point.origin, "scene", name.sceneName);
            // A null stage is passed over, since the asset check above deals with a scene that
            // does not exist.
            if (const Document* stage = project.scene(name.sceneName); stage && !hasStop(*stage, name.pointName))
                project.error(point.origin, "{} has no stop \"{}\"; name another", name.sceneName, name.pointName);
        }
    }
});

const Check mapPointsNameFloors([](const Project& project) {
    for (const auto& map : project.components<UIMapView>())
        for (const auto& point : mapPoints(project))
            if (std::ranges::none_of(map->floors, [&](const auto& floor) { return floor->name == point.floorName; }))
                project.error(point.origin, "the map has no floor \"{}\"; name one of its floors", point.floorName);
});

/// An area without a marker would count towards the complete map in another's place.
const Check stopsAreOnTheMap(
    [](const Project& project) {
        std::set<std::string> listed;
        for (const auto& point : mapPoints(project))
            for (const auto& name : point.pointNames) listed.insert(name.key());
        for (const auto& map : project.components<UIMapView>()) {
            for (const auto& stop : project.components<PlayerNaviPoint>()) {
                // A stop that unlocks no area need not be on the map.
                if (stop->areaUnlockID.empty()) continue;
                if (!map->areaRoot->object().child(stop->areaUnlockID))
                    project.error(stop->origin(), "the map has no area \"{}\"; add its marker", stop->areaUnlockID);
                // Built from where the stop really stands, so that its key can be compared with
                // those of the rows.
                const UIMapView::MapPointNameSet name{stop->object().scene().name, stop->object().name};
                if (!listed.contains(name.key()))
                    project.error(stop->origin(), "{} is not on the map; add it to Tables/map_points.yaml", name.key());
            }
        }
    },
    Check::When::complete);

}  // namespace
}  // namespace content
