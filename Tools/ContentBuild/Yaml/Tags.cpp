/*
 * Turns a tag from a content file and its argument into the JSON value the tag stands for. The
 * entry point picks one method by the tag's text and gives the result the argument's origin; the
 * methods look things up in the texts, palette, item ids and asset list that the build must have
 * filled in by then. A name that is not found ends in a failure raised on the argument, not in a
 * null.
 */
#include "Tools/ContentBuild/Yaml/Tags.h"

#include <fnmatch.h>

#include <cmath>

#include "Engine/Core/Strings.h"

namespace content {

Json Tags::resolve(std::string_view tag, const Json& argument) const {
    if (tag == "!text") return writtenAt(argument.origin, text(argument));
    if (tag == "!item") return writtenAt(argument.origin, item(argument));
    if (tag == "!ink") return writtenAt(argument.origin, ink(argument));
    if (tag == "!all") return writtenAt(argument.origin, all(argument));
    // Used only for the error message, so a new tag needs a branch above as well as an entry here.
    constexpr std::string_view known[]{"!text", "!item", "!ink", "!all", "!splice"};
    engine::failUnknown(argument, "there is no tag", tag, known);
}

Json Tags::text(const Json& argument) const {
    const std::string_view name = argument.asString();
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) argument.fail("expected !text place/id");
    return texts.label(name.substr(0, slash), name.substr(slash + 1), argument.origin);
}

Json Tags::item(const Json& argument) const {
    if (argument.isArray()) {
        Json::Array ids;
        // Going back through resolve gives each id the origin of its own key, and lets lists nest.
        for (const Json& key : argument.asArray()) ids.push_back(resolve("!item", key));
        return ids;
    }
    const Json* id = itemIds.find(argument.asString());
    if (!id) engine::failUnknown(argument, "the catalogue has no key", argument.asString(), keysOf(itemIds));
    return *id;
}

Json Tags::ink(const Json& argument) const {
    const std::vector<std::string_view> words = engine::split(argument.asString(), " ");
    const Json* color = palette.find(words.front());
    if (!color) engine::failUnknown(argument, "the palette has no ink", words.front(), keysOf(palette));
    if (words.size() == 1) return *color;
    // Unreadable text becomes -1, so it fails the same range check as a number outside 0 to 1.
    const float opacity = engine::parseFloat(words.back()).value_or(-1);
    if (words.size() > 2 || !(opacity >= 0 && opacity <= 1))
        argument.fail("expected !ink name, then at most an opacity from 0 to 1");
    // Appends the opacity as two hex digits: "#ffcc00" at 0.5 gives 127.5, rounded to 128, hence
    // "#ffcc0080".
    return fmt::format("{}{:02x}", color->asString(), std::lround(opacity * 255));
}

Json Tags::all(const Json& argument) const {
    Json::Array names;
    for (const Json& pattern : oneOrMany(argument)) {
        std::vector<Asset> matches;
        std::ranges::copy_if(assets, std::back_inserter(matches), [&](const Asset& asset) {
            // With this flag a pattern that names a folder matches what lies below it:
            // "Audio/Effects" finds "Audio/Effects/click".
            return fnmatch(pattern.asString().c_str(), asset.place.c_str(), FNM_LEADING_DIR) == 0;
        });
        if (matches.empty())
            pattern.fail(
                fmt::format("nothing matches \"{}\"; start with Art, Audio, Movies or Templates", pattern.asString()));
        // Sorts within one pattern only; patterns keep their written order, and an asset that two
        // of them match is listed twice.
        std::ranges::sort(matches, naturallyBefore, &Asset::place);
        for (const Asset& asset : matches) names.push_back(writtenAt(pattern.origin, asset.name));
    }
    return names;
}

}  // namespace content
