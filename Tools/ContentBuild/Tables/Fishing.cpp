/*
 * Registers the fishing tables with TableKind::all() as its constants are constructed.
 */
#include "Scripts/UI/Fishing/BindouTargetListSet.h"
#include "Scripts/UI/Fishing/FishingFishDataSet.h"
#include "Scripts/UI/Fishing/FishingItemsDataSet.h"
#include "Tools/ContentBuild/Table.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

const Table<FishingItemsDataSet> tackle("tackle", "filPath");
// A vector is converted row by row, so one bad row does not hide the mistakes in the others.
const Table<std::vector<FishingFishDataSet>> fish("fish/*", "ftjPath");
const Table<BindouTargetListSet> trapPlaces("trap_places/*", "btjPath");
const Table<std::vector<BindouTargetDataSet>> trapTargets("trap_targets/*", "btjPath");

}  // namespace
}  // namespace content
