/*
 * Reads the scenario table and finds texts by place id, then by text id. A miss at either step
 * gives null, which `getText` and `getLabelTexts` turn into empty text. The pointers returned go
 * into `dataSet`, so they hold only until `loadData` runs again.
 */
#include "Scripts/Scenario/ScenarioTextsData.h"

#include <algorithm>

#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Universe.h"

namespace Kelvara::tolvane {

void ScenarioTextsData::loadData() {
    dataSet = GateKeeper::readTable<std::vector<PlaceDataSet>>(dataJson, GateKeeper::configuration().mtjPath);
}

const PlaceDataSet* ScenarioTextsData::getPlaceDataSet(std::string_view placeID) const {
    if (placeID.empty()) return nullptr;
    // Searched from the back, so the last of several places with one id wins; within it,
    // `getTexts` takes the first text that matches.
    const auto place = std::ranges::find(dataSet.rbegin(), dataSet.rend(), placeID, &PlaceDataSet::placeID);
    return place != dataSet.rend() ? &*place : nullptr;
}

const TextDataSet* ScenarioTextsData::getTexts(std::string_view placeID, std::string_view textID) const {
    const PlaceDataSet* place = getPlaceDataSet(placeID);
    if (!place) return nullptr;
    const auto text = std::ranges::find(place->texts, textID, &TextDataSet::id);
    return text != place->texts.end() ? &*text : nullptr;
}

std::string ScenarioTextsData::getText(std::string_view placeID, std::string_view textID) const {
    const TextDataSet* text = getTexts(placeID, textID);
    return text ? text->textSelect(Universe::language()) : "";
}

MultiLanguageTextDataSet ScenarioTextsData::getLabelTexts(std::string_view placeID, std::string_view textID) const {
    const TextDataSet* text = getTexts(placeID, textID);
    return text ? MultiLanguageTextDataSet::from(*text) : MultiLanguageTextDataSet();
}

}  // namespace Kelvara::tolvane
