/*
 * The lookups that checks use, and the list in which checks register. The require functions do not
 * hand a result back: they report a missing thing at the place that names it, and the check goes
 * on.
 */
#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

// Visits a map before the maps inside it. A list passes its own key on: in {"a": [{}, {}]} both
// inner maps are visited with the key "a".
void visitMaps(const Json& value, std::string_view key, std::string_view sceneName, const Project::MapVisitor& visit) {
    if (value.isArray()) {
        for (const Json& element : value.asArray()) visitMaps(element, key, sceneName, visit);
    } else if (value.isObject()) {
        visit(value, key, sceneName);
        for (const Json::Member& member : value.asObject()) visitMaps(member.value, member.key, sceneName, visit);
    }
}

}  // namespace

// A template of the same name is passed over, since only documents with a scene qualify.
const Document* Project::scene(std::string_view name) const {
    for (const Document& document : documents)
        if (document.scene && document.name == name) return &document;
    return nullptr;
}

void Project::forEachMap(const MapVisitor& visit) const {
    visitMaps(tables, {}, {}, visit);
    for (const Document& document : documents)
        visitMaps(*document.values, {}, document.scene ? document.name : std::string_view(), visit);
}

void Project::requireText(Origin where, std::string_view place, std::string_view id) const {
    // The text found is not used; the lookup is made for its failure, which is reported.
    report.attempt(where, [&] { texts.at(place, id, where); });
}

void Project::requireItem(Origin where, int id) const {
    const auto hasId = [id](const Json& row) { return row["id"].isInteger() && row["id"].asInteger() == id; };
    if (std::ranges::none_of(oneOrMany(tables["items"]), hasId))
        error(where, "the catalogue has no item {}; name one with !item and its key", id);
}

std::string Project::itemName(int id) const {
    if (itemIds.isObject())
        for (const auto& [key, keyed] : itemIds.asObject())
            if (keyed.isInteger() && keyed.asInteger() == id) return key;
    return fmt::format("item {}", id);
}

void Project::requireAsset(Origin where, std::string_view kind, const std::string& name) const {
    report.attempt(where, [&] { engine::content().nameIn(writtenAt(where, name), kind); });
}

// Stores a copy, so both members must be set before this. Defining a constant of this type is
// enough to register it.
Check::Check(Function function, When when) : function(function), when(when) { all().push_back(*this); }

std::vector<Check>& Check::all() {
    // Created on the first call, because checks register during static initialisation, whose order
    // across files is not fixed. For the same reason no check may rely on running after one in
    // another file.
    static std::vector<Check> checks;
    return checks;
}

}  // namespace content
