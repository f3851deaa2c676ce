#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Content.h"
#include "Scripts/Scenario/MultiLanguageTextDataSet.h"
#include "Scripts/Scenario/PlaceDataSet.h"

namespace Kelvara::tolvane {

/// The scenario texts, by place id and text id. A screen holds one as a field: `textsData: {dataJson: name}`.
struct ScenarioTextsData {
    engine::TextAsset dataJson;
    std::vector<PlaceDataSet> dataSet;

    /// Reads the table. The screen that holds it calls this when it wakes.
    void loadData();

    /// Null when there is none. Of two places with one id, the later counts.
    const PlaceDataSet* getPlaceDataSet(std::string_view placeID) const;

    /// Null when there is none. Of two texts with one id, the earlier counts.
    const TextDataSet* getTexts(std::string_view placeID, std::string_view textID) const;

    /// In the current language; empty when there is none.
    std::string getText(std::string_view placeID, std::string_view textID) const;
    /// In all five languages, for a label; empty when there is none.
    MultiLanguageTextDataSet getLabelTexts(std::string_view placeID, std::string_view textID) const;

    ENGINE_RECORD(dataJson)
};

}  // namespace Kelvara::tolvane
