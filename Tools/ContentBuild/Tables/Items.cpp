/*
 * Registers the item tables with TableKind::all() as its constants are constructed.
 */
#include "Scripts/Items/InitItemDataSet.h"
#include "Scripts/Items/ItemDataSet.h"
#include "Scripts/Items/ShopItemList.h"
#include "Tools/ContentBuild/Table.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

// This name matches Tables/items.yaml, which addTables evaluates first and strips of its keys
// before converting.
const Table<std::vector<ItemDataSet>> catalogue("items", "iljPath");
const Table<std::vector<InitItemDataSet>> startingItems("starting_items", "iijPath");
const Table<std::vector<int>> frogItems("frog_items", "fijPath");
const Table<ShopItemList> shops("shops/*", "sijPath");

}  // namespace
}  // namespace content
