/*
 * Looks up the current entrance's row once, when the object starts, and copies its position and
 * scale; both are local, so they count from the parent.
 */
#include "Scripts/SceneControllers/Parrts/StartPositionByEntranceIndex.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(StartPositionByEntranceIndex);

void StartPositionByEntranceIndex::describe(engine::Fields<StartPositionByEntranceIndex>& fields) {
    ENGINE_FIELDS(fields, positions);
}

void StartPositionByEntranceIndex::onStart() {
    if (const StartPositionDataSet* row = EntranceIndexDataSet::currentOf(positions)) {
        object().setLocalPosition(row->position);
        object().localScale = row->scale;
    }
}

}  // namespace Kelvara::tolvane
