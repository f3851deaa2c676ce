#pragma once

#include <vector>

#include "Engine/Core/Codec.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Kelvara::tolvane {

class PlayDataSet;
struct ScenarioTextsData;

/// One row of a list of save slots.
struct SlotUIDataSet {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;

    /// Destroys and drops the rows beyond the configured number of slots.
    static void keepConfigured(std::vector<SlotUIDataSet>& rows);

    /// Writes the chapter and time of that saved play on the label, or that the slot is empty. False when it is.
    bool show(const std::vector<PlayDataSet>& savedPlays, int index, const ScenarioTextsData& texts) const;

    ENGINE_RECORD(button, label)
};

}  // namespace Kelvara::tolvane
