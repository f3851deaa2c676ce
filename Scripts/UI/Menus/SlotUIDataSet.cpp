/*
 * Fills the rows of a save slot list and trims that list to the configured number of slots.
 */
#include "Scripts/UI/Menus/SlotUIDataSet.h"

#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Scenario/ScenarioTextsData.h"
#include "Scripts/UI/Menus/UISaveSlots.h"

namespace Kelvara::tolvane {

// Trims from the back, so the remaining rows keep their indices. With 5 rows and 3 slots, rows 4
// and 3 go.
void SlotUIDataSet::keepConfigured(std::vector<SlotUIDataSet>& rows) {
    for (; !rows.empty() && std::ssize(rows) > GateKeeper::configuration().ssltSp; rows.pop_back())
        rows.back().button->object().destroy();
}

// `index` must not be negative, since only the upper end is checked.
bool SlotUIDataSet::show(const std::vector<PlayDataSet>& savedPlays, int index, const ScenarioTextsData& texts) const {
    if (index >= std::ssize(savedPlays)) {
        // The added line break gives an empty slot two lines, like a used one.
        label->setText(texts.getText(UISaveSlots::commonPlaceID, UISaveSlots::emptyMessageID) + "\n ");
        return false;
    }
    const PlayDataSet& play = savedPlays[static_cast<std::size_t>(index)];
    const std::string chapter = std::to_string(play.lastSlotSave_capter);
    label->setText(fmt::format("{}. {}\n{}", chapter, texts.getText(UISaveSlots::capterPlaceID, chapter),
                               play.lastSlotSave_DT.localText()));
    return true;
}

}  // namespace Kelvara::tolvane
