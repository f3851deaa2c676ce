/*
 * Registers the tables of achievements and map points, both converted row by row.
 */
#include "Scripts/UI/Menus/AchievementDataSet.h"
#include "Scripts/UI/Menus/UIMapView.h"
#include "Tools/ContentBuild/Table.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

const Table<std::vector<AchievementDataSet>> achievements("achievements", "acjPath");
// The empty key field leaves this table plain, as table/map_points.json.
const Table<std::vector<UIMapView::MapPointDataSet>> mapPoints("map_points", "");

}  // namespace
}  // namespace content
