/*
 * Replaces entries that name a template with the objects those templates describe. `expand` makes
 * the base object through `instantiate`, which evaluates the template's root and hands it back to
 * `expand`, since that root may itself name a template. The entry's children then go into the
 * slot, and its remaining members are laid over the result. `expanding` holds the templates being
 * made at the moment, so that one that holds itself is caught. Entries are attempted one by one,
 * so a fault in one does not stop its neighbours.
 */
#include "Tools/ContentBuild/Yaml/Expander.h"

#include "Engine/Core/Failure.h"
#include "Tools/ContentBuild/Yaml/ObjectTree.h"

namespace content {
namespace {

constexpr std::string_view parametersKey[]{"parameters"};

std::span<const Node> parametersOf(const Source& templateFile) {
    const Node* parameters = templateFile.yaml.find(parametersKey[0]);
    return parameters ? parameters->children : std::span<const Node>();
}

// Only the bare word counts: a quoted `"required"` is an ordinary default text.
bool isRequired(const Node& parameter) { return parameter.kind == Node::Kind::plain && parameter.text == "required"; }

void checkArgumentNames(const Source& file, const Json& arguments) {
    if (arguments.isNull()) return;
    std::vector<std::string_view> known;
    for (const Node& parameter : parametersOf(file)) known.push_back(parameter.key);
    for (const auto& [name, value] : arguments.asObject())
        if (std::ranges::find(known, name) == known.end())
            engine::failUnknown(value, file.stem() + " has no parameter", name, known);
}

/// A check that faults the object, or one of its components, is to point at the use of a template and not into it.
void attribute(Json& object, engine::Origin use) {
    object.origin = use;
    // `children` is a list and not an object, so the objects below keep their own origins.
    for (Json::Member& member : object.asObject())
        if (member.value.isObject()) member.value.origin = use;
}

}  // namespace

bool needsNoArgument(const Source& templateFile) {
    return std::ranges::none_of(parametersOf(templateFile), isRequired);
}

Json Expander::expandScene(const Source& file) {
    // Set before anything is evaluated, because `evaluateRoot` reads it for the templates used
    // below.
    sceneName = file.stem();
    const Scope scope{Json::Members{{"scene", sceneName}}};
    Json scene = writtenAt(file.origin(), Json::Members());
    report.attempt(file.origin(), [&] { appendChildren(scene, expandAll(evaluator.evaluate(file.use(), scope))); });
    if (hasSlot(scene)) report.add(file.origin(), "only a template can have a slot");
    return scene.find("children") ? takeMember(scene, "children") : Json::Array();
}

Json Expander::expandTemplate(const Source& file) {
    Json object = writtenAt(file.origin(), Json::Members());
    // The empty object serves as the entry too: it has no name, so the template's stem becomes
    // `<name>`.
    report.attempt(file.origin(), [&] { object = instantiate(file, {}, object); });
    // Nobody is left to fill the slot, so it is closed with nothing, which takes the marker out.
    fillSlot(object, {}, false);
    return object;
}

Json::Array Expander::expandAll(Json entries) {
    Json::Array objects;
    if (entries.isNull()) return objects;
    for (Json& entry : entries.asArray())
        report.attempt(entry.origin, [&] { objects.push_back(expand(std::move(entry), Slot::close)); });
    return objects;
}

Json Expander::expand(Json entry, Slot slot) {
    if (isSlot(entry)) return entry;
    // Read before `children` is taken out of the entry. A template that builds on another and has
    // a slot of its own puts that slot inside the base's, which then closes. Without one, the
    // base's slot stays open for the template's users.
    const bool slotStaysOpen = slot == Slot::keep && !hasSlot(entry);
    const Json templateName = takeMember(entry, "template");
    const Json arguments = takeMember(entry, "with");
    Json object = Json::Members();
    // On failure `object` is still the empty map, and the entry's children and members are worked
    // through all the same, so their faults show up in the same run.
    report.attempt(entry.origin, [&] {
        if (templateName.isNull() && !arguments.isNull()) arguments.fail("`with` needs a `template` beside it");
        if (templateName.isNull()) return;
        const auto file = templates.find(templateName.asString());
        if (file == templates.end()) {
            std::vector<std::string_view> known;
            for (const auto& named : templates) known.push_back(named.first);
            engine::failUnknown(templateName, "there is no template", templateName.asString(), known);
        }
        used.insert(file->first);
        object = instantiate(*file->second, arguments, entry);
    });
    attribute(object, entry.origin);
    // Comes before `alter`, so that `change` and `without` can reach these children. They are
    // expanded after `instantiate` has taken the template off `expanding`, so a use of a template
    // may hold another use of it as a child.
    fillSlot(object, expandAll(takeMember(entry, "children")), slotStaysOpen);
    alter(object, std::move(entry));
    return object;
}

Json Expander::instantiate(const Source& file, const Json& arguments, const Json& entry) {
    if (std::ranges::find(expanding, &file) != expanding.end()) entry.fail(file.stem() + " holds itself");
    expanding.push_back(&file);
    const engine::Defer leave([&] { expanding.pop_back(); });
    return expand(evaluateRoot(file, arguments, entry), Slot::keep);
}

Json Expander::evaluateRoot(const Source& file, const Json& arguments, const Json& entry) {
    const Json* givenName = entry.find("name");
    const Json name = givenName ? *givenName : writtenAt(entry.origin, file.stem());
    // This is the outermost scope, so a parameter called `name` or `scene` hides the value here.
    const Scope always{Json::Members{{"name", name}, {"scene", sceneName}}};
    Json root = evaluator.evaluateMap(file.use(), bind(file, arguments, entry, always), parametersKey);
    // A name given at the use beats the template's own, and the stem serves when neither has one.
    if (givenName || !root.find("name")) root.set("name", name);
    return root;
}

// Defaults are evaluated in the order written, in the scope filled so far. With `width: 10` and
// `half: <width / 2>`, `half` is 5, or 15 when the use gives a `width` of 30. The result points at
// `outer`, which must outlive it.
Scope Expander::bind(const Source& file, const Json& arguments, const Json& entry, const Scope& outer) {
    report.attempt(entry.origin, [&] { checkArgumentNames(file, arguments); });
    Scope scope{.outer = &outer};
    for (const Node& parameter : parametersOf(file)) {
        const Json* given = arguments.find(parameter.key);
        if (!given && isRequired(parameter))
            report.add(entry.origin, "{} needs `with: {{{}: ...}}`", file.stem(), parameter.key);
        // A required parameter that was not given is bound to null, so expressions find it and
        // come out null, and do not fail on an unknown name as well.
        scope.values.set(parameter.key, given                   ? *given
                                        : isRequired(parameter) ? Json()
                                                                : evaluator.evaluate(parameter, scope));
    }
    return scope;
}

// The order matters: removals come before the merge, so an entry can drop a component and write it
// afresh, and `change` comes last, on what is left.
void Expander::alter(Json& object, Json entry) {
    Json changes = takeMember(entry, "change");
    const Json removals = takeMember(entry, "without");
    if (const Json* name = entry.find("name")) object.set("name", *name);
    for (const Json& name : oneOrMany(removals)) report.attempt(name.origin, [&] { removePart(object, name); });
    for (Json::Member& member : entry.asObject()) mergeMember(object, std::move(member));
    if (changes.isNull()) return;
    for (Json::Member& member : changes.asObject())
        report.attempt(changes.origin, [&] { change(object, std::move(member)); });
}

void Expander::change(Json& object, Json::Member descendant) {
    Json& target = descendantAt(object, descendant.key, descendant.value);
    appendChildren(target, expandAll(takeMember(descendant.value, "children")));
    // The value is an entry in its own right, so it can hold `without` and a further `change`,
    // with paths that start at the target.
    alter(target, std::move(descendant.value));
}

}  // namespace content
