/*
 * Merges a place's own table with its extra target lists on first use and keeps the result for
 * later hauls.
 */
#include "Scripts/UI/Fishing/BondouDataSet.h"

#include <algorithm>
#include <iterator>

#include "Scripts/Base/GateKeeper.h"

namespace Kelvara::tolvane {

const BindouTargetListSet& BondouDataSet::init() {
    if (!_targetsData) loadTargetData();
    return *_targetsData;
}

void BondouDataSet::loadTargetData() {
    BindouTargetListSet table = loadPlaceData();
    // Appended after the table's own targets, which therefore keep their precedence in the draw.
    for (const engine::TextAsset& asset : targetsJson)
        std::ranges::move(loadTarget(asset), std::back_inserter(table.targetsData));
    // Stored last, so if a read throws, the cache stays empty and the next `init` tries again.
    _targetsData = std::move(table);
}

BindouTargetListSet BondouDataSet::loadPlaceData() const {
    return GateKeeper::readTable<BindouTargetListSet>(placeDataJson, GateKeeper::configuration().btjPath);
}

std::vector<BindouTargetDataSet> BondouDataSet::loadTarget(const engine::TextAsset& asset) {
    return GateKeeper::readTable<std::vector<BindouTargetDataSet>>(asset, GateKeeper::configuration().btjPath);
}

}  // namespace Kelvara::tolvane
