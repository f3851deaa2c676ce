/*
 * Finds, merges, removes and inserts parts in a tree of objects held as JSON, where an object's
 * members are its components and `children` lists the objects below it. Searches return raw
 * pointers into the `children` lists, so these hold only until such a list is edited. Members laid
 * over an object pass through `mergeMember`, which first brings a component to its long form so
 * that fields can be combined one by one. A slot is the plain text `slot` among the children, and
 * `fillSlot` replaces it or inserts before it.
 */
#include "Tools/ContentBuild/Yaml/ObjectTree.h"

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Component.h"

namespace content {
namespace {

std::span<Json> childrenOf(Json& object) {
    Json* children = object.find("children");
    return children && children->isArray() ? children->asArray() : std::span<Json>();
}

std::string nameOf(const Json& object) { return readAuthored<std::string>(object["name"]); }

/// Calls `visit(parent, child)` for everything below the object, parents first, until it returns true.
bool visitBelow(Json& object, const auto& visit) {
    // Stops at once when a visit returns true, without touching the list again. `fillSlot` relies
    // on this, since it changes the very list being walked.
    return std::ranges::any_of(childrenOf(object),
                               [&](Json& child) { return visit(object, child) || visitBelow(child, visit); });
}

struct Found {
    Json* parent;
    Json* object;
};

/// A child of that name, or else the only such object at any depth.
Found findBelow(Json& object, std::string_view name, const Json& where) {
    // A direct child wins even when the same name occurs deeper down, and the first one wins among
    // equals. Only the deeper search insists on a single match.
    for (Json& child : childrenOf(object))
        if (nameOf(child) == name) return {&object, &child};
    std::vector<Found> matches;
    std::vector<std::string_view> known;
    visitBelow(object, [&](Json& parent, Json& child) {
        if (nameOf(child) == name) matches.push_back({&parent, &child});
        if (child["name"].isString()) known.push_back(child["name"].asString());
        return false;
    });
    if (matches.empty()) engine::failUnknown(where, fmt::format("{} holds nothing named", nameOf(object)), name, known);
    if (matches.size() > 1) where.fail(fmt::format("several objects are named \"{}\"; name its parent too", name));
    return matches.front();
}

Found follow(Json& object, std::string_view path, const Json& where) {
    // The parent is null until the first step has been taken.
    Found found{nullptr, &object};
    // With a `Label` under both `Frame` and `Title`, the path `Label` fails, while `Frame/Label`
    // settles on `Frame` first and finds its direct child.
    for (const std::string_view step : engine::split(path, "/")) found = findBelow(*found.object, step, where);
    return found;
}

Json::Array::iterator placeOf(const Found& found) {
    Json::Array& siblings = found.parent->find("children")->asArray();
    // The object must be an element of this very list, as its index comes from its address.
    return siblings.begin() + (found.object - siblings.data());
}

void merge(Json& base, Json over) {
    // Lists are replaced whole and not joined, and a null on top replaces as well.
    if (!base.isObject() || !over.isObject()) {
        base = std::move(over);
        return;
    }
    // Later faults in the merged map then point at the entry that changed it.
    base.origin = over.origin;
    // `{x: 1, y: 2}` under `{y: 5}` gives `{x: 1, y: 5}`.
    for (Json::Member& member : over.asObject()) {
        if (Json* existing = base.find(member.key))
            merge(*existing, std::move(member.value));
        else
            base.asObject().push_back(std::move(member));
    }
}

/// False for the maps that are one value: a `!text`, and a call with arguments.
bool isFieldMap(const Json& value) {
    const auto isCall = [](const Json::Member& member) { return member.key.find(':') != std::string::npos; };
    return value.isObject() && !value.find("cn_td") && std::ranges::none_of(value.asObject(), isCall);
}

/// Writes `Type: value` out as `Type: {field: value}`, which can be merged with other fields.
void spellOut(Json& component, const engine::TypeInfo& type) {
    if (isFieldMap(component) || component.isNull() || type.shorthand.empty()) return;
    // A list made up of field maps stays as it is, and so does an empty list.
    if (component.isArray() && std::ranges::all_of(component.asArray(), isFieldMap)) return;
    component = writtenAt(component.origin, Json::Members{{std::string(type.shorthand), component}});
}

}  // namespace

Json& descendantAt(Json& object, std::string_view path, const Json& where) {
    return *follow(object, path, where).object;
}

void mergeMember(Json& object, Json::Member member) {
    const engine::TypeInfo* type = engine::Component::types().find(member.key);
    // Done even when the component is new to the object, so that a later merge meets a map. With a
    // shorthand of `text`, laying `B` over `{text: A, size: 12}` gives `{text: B, size: 12}`;
    // without this step the size would be lost.
    if (type) spellOut(member.value, *type);
    // A component written with no value adds itself when it is absent and leaves an existing one
    // untouched. For other members, null replaces what was there.
    if (Json* existing = object.find(member.key); !existing)
        object.asObject().push_back(std::move(member));
    else if (!type || !member.value.isNull())
        merge(*existing, std::move(member.value));
}

// A member of the object itself goes first; only when there is none is the name read as a path to
// a descendant, which goes with everything below it.
void removePart(Json& object, const Json& name) {
    if (object.find(name.asString())) {
        takeMember(object, name.asString());
    } else {
        const Found found = follow(object, name.asString(), name);
        found.parent->find("children")->asArray().erase(placeOf(found));
    }
}

bool isSlot(const Json& entry) { return entry.isString() && entry.asString() == "slot"; }

// The word counts only under `children`, alone or in a list; in another list it is ordinary text.
// Every member is searched, so a slot inside an entry's `change` is found too.
bool hasSlot(const Json& value) {
    if (value.isArray()) return std::ranges::any_of(value.asArray(), hasSlot);
    return value.isObject() && (std::ranges::any_of(oneOrMany(value["children"]), isSlot) ||
                                std::ranges::any_of(value.asObject(), hasSlot, &Json::Member::value));
}

// Fills the first slot met, parents before their children. With `[A, slot, B]` and a new `C`,
// closing gives `[A, C, B]` and staying open gives `[A, C, slot, B]`, so children added later
// follow `C`.
void fillSlot(Json& object, Json::Array children, bool staysOpen) {
    const bool isFilled = visitBelow(object, [&](Json& parent, Json& child) {
        if (!isSlot(child)) return false;
        Json::Array& siblings = parent.find("children")->asArray();
        auto place = placeOf({&parent, &child});
        if (!staysOpen) place = siblings.erase(place);
        siblings.insert(place, std::move_iterator(children.begin()), std::move_iterator(children.end()));
        return true;
    });
    if (!isFilled) appendChildren(object, std::move(children));
}

void appendChildren(Json& object, Json::Array children) {
    // No empty `children` member is made, so callers must cope with its absence.
    if (children.empty()) return;
    if (!object.find("children")) object.set("children", Json::Array());
    std::ranges::move(children, std::back_inserter(object.find("children")->asArray()));
}

}  // namespace content
