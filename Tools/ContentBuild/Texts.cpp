/*
 * Reads the translations in Texts/ into byPlace, a map from place to id to language, and gives
 * them out as single labels or as one table. The constructor does all the reading; the other
 * methods only look up and convert. A text that cannot be read is reported and left out, and the
 * rest are kept.
 */
#include "Tools/ContentBuild/Texts.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Scenario/MultiLanguageTextDataSet.h"
#include "Scripts/Scenario/PlaceDataSet.h"

namespace content {
namespace {

using namespace Kelvara::tolvane;

/// A translation is taken letter for letter: it is never a number, and its angle brackets are the player's to see.
Json readTranslations(const Node& text) {
    Json translations = writtenAt(text.origin, Json::Members());
    for (const Node& translation : text.members()) {
        if (std::ranges::find(languages, translation.key) == languages.end())
            engine::failUnknown(writtenAt(translation.origin), "there is no language", translation.key, languages);
        if (!translation.children.empty() || !translation.tag.empty()) translation.fail("put this text in quotes");
        // The text goes through neither substitution nor plainValue, so 12 stays "12" and <b>
        // stays as written; only white space at the end is dropped.
        translations.set(translation.key,
                         writtenAt(translation.origin, std::string(engine::trimEnd(translation.text))));
    }
    return translations;
}

TextDataSet recordOf(std::string_view id, const Json& translations) {
    const auto in = [&](std::string_view language) { return engine::fromJson<std::string>(translations[language]); };
    // The values go in by position, with fr last, unlike in the languages array; a swap would
    // still compile and mix up the translations.
    return {std::string(id), in("jp"), in("en"), in("cn_sm"), in("cn_tr"), in("fr")};
}

}  // namespace

Texts::Texts(const Sources& sources, Report& report) {
    for (const Source* source : sources.in("Texts", ".yaml")) {
        // The place is set before its file is read, so after a failure at() complains of a missing
        // text and not of a missing place.
        Json::Members& texts = byPlace.set(source->stem(), Json::Members()).asObject();
        report.attempt({}, [&] {
            for (const Node& text : source->use().members())
                report.attempt({}, [&] { texts.push_back({text.key, readTranslations(text)}); });
        });
    }
}

const Json& Texts::at(std::string_view place, std::string_view id, Origin where) const {
    const Json* texts = byPlace.find(place);
    if (!texts) engine::failUnknown(writtenAt(where), "Texts has no place", place, keysOf(byPlace));
    const Json* text = texts->find(id);
    if (!text)
        engine::failUnknown(writtenAt(where), fmt::format("Texts/{}.yaml has no text", place), id, keysOf(*texts));
    return *text;
}

Json Texts::label(std::string_view place, std::string_view id, Origin where) const {
    Json label = engine::toJson(MultiLanguageTextDataSet::from(recordOf(id, at(place, id, where))));
    // Each translation takes the origin of the label's use, so a later mistake points there and
    // not into Texts.
    for (Json::Member& translation : label.asObject()) translation.value.origin = where;
    return label;
}

Json Texts::table() const {
    std::vector<PlaceDataSet> table;
    for (const auto& [placeID, texts] : byPlace.asObject()) {
        PlaceDataSet& place = table.emplace_back(placeID);
        for (const auto& [id, translations] : texts.asObject()) place.texts.push_back(recordOf(id, translations));
    }
    return engine::toJson(table);
}

}  // namespace content
