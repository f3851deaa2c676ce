#include "Tools/ContentBuild/Project.h"

namespace content {
namespace {

/// Empty for what only the running game knows: a variable's value.
std::string constantText(const Json& value) {
    const bool isConstant = value.isInteger() || (value.isString() && !value.asString().starts_with('$'));
    return isConstant ? readAuthored<std::string>(value) : std::string();
}

/// Covers every field, anywhere, named like "…MessageID" or "…MessageIDs" that has its "…MessagePlaceID" beside it.
/// The message actions need none: their place is their scene's.
const Check namedTextsExist([](const Project& project) {
    project.forEachMap([&](const Json& map, std::string_view mapKey, std::string_view sceneName) {
        for (const auto& [key, ids] : map.asObject()) {
            if (!key.ends_with("essageID") && !key.ends_with("essageIDs")) continue;
            if (key == "afterTradingYomeMessageID") continue;  // It names a saved variable.
            const Json* given = map.find(key.substr(0, key.rfind("ID")) + "PlaceID");
            const std::string_view implied = mapKey.starts_with("Tolvane_MessageBox_") ? sceneName : "";
            const std::string place = given ? constantText(*given) : std::string(implied);
            for (const Json& id : oneOrMany(ids))
                if (!place.empty() && !constantText(id).empty())
                    project.requireText(id.origin, place, constantText(id));
        }
    });
});

}  // namespace
}  // namespace content
