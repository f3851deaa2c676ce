/*
 * Resolves the paths written in JSON fields to objects, components and operations. A `PathFinder`
 * starts at the object whose component is being read and walks the tree; its result is used as it
 * is, searched for a fitting component, or searched for an operation to bind. Mistakes are
 * reported on the field that holds the path, often with the names that would have been possible.
 * The tree has to be complete by then, which is why `Builder` reads fields last.
 */
#include "Engine/Scene/References.h"

#include "Engine/Core/Strings.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// Follows one path for one field.
class PathFinder {
public:
    PathFinder(const Json& field, const Reading& reading) : field(field), start(holderOf(field, reading)) {}

    Object& follow(std::string_view path) const {
        const std::vector<std::string_view> steps = split(path, "/");
        Object* object = &firstStep(steps.front());
        for (const std::string_view step : std::span(steps).subspan(1)) object = &nextStep(*object, step);
        // A path may pass through the scene's root, as "../Door" does from an object at the top,
        // but may not end there.
        if (object->rootOf) field.fail(fmt::format("the path \"{}\" leads out of the scene", path));
        return *object;
    }

private:
    static Object& holderOf(const Json& field, const Reading& reading) {
        const auto* component = dynamic_cast<Component*>(reading.holder);
        if (!component) field.fail("only a component can refer to an object");
        return component->object();
    }

    Object& top() const {
        // Climbs by `holder` and not by `parent`, to reach the unseen root whose children are the
        // top objects. For an object built without a context, it ends at the highest object of
        // that build.
        Object* object = &start;
        while (object->holder) object = object->holder;
        return *object;
    }

    Object& firstStep(std::string_view name) const {
        // The step before a leading slash is empty, so "/Door" is looked up from the top.
        if (name.empty()) return top();
        return name == "." || name == ".." ? nextStep(start, name) : nearest(name);
    }

    // Unlike a plain name in the first step, a later one is matched against direct children only.
    Object& nextStep(Object& from, std::string_view name) const {
        if (name == ".") return from;
        if (Object* next = name == ".." ? from.holder : from.child(name).get()) return *next;
        std::vector<std::string_view> known;
        for (const auto& child : from.children()) known.push_back(child->name);
        failUnknown(field, fmt::format("{} has no child", from.label()), name, known);
    }

    // Widens the search one holder at a time. At each level a direct child wins, then the scope
    // itself, then a sole match anywhere below. A component on a row that names "Label" thus gets
    // its own row's label, though other rows have one too.
    Object& nearest(std::string_view name) const {
        for (Object* scope = &start; scope; scope = scope->holder) {
            if (Object* child = scope->child(name).get()) return *child;
            if (scope->name == name && !scope->rootOf) return *scope;
            if (Object* only = onlyBelow(*scope, name)) return *only;
        }
        std::vector<std::string_view> known;
        top().forEachInTree(Search::includeInactive, [&](const Object& object) { known.push_back(object.name); });
        failUnknown(field, "there is no object named", name, known);
    }

    // Gives null for no match and fails on a second one, so that a path's meaning doesn't hang on
    // the order of objects. Inactive objects must be included: those being built aren't active
    // yet, and the walk would stop at the first.
    Object* onlyBelow(Object& scope, std::string_view name) const {
        Object* found = nullptr;
        scope.forEachInTree(Search::includeInactive, [&](Object& object) {
            if (object.name != name || object.rootOf) return;
            if (found)
                field.fail(
                    fmt::format("\"{}\" could be {} or {}; name its parent too", name, found->label(), object.label()));
            found = &object;
        });
        return found;
    }

    const Json& field;
    Object& start;
};

namespace {

/// Takes a trailing "#n" off the text and gives n, or 0 without one.
int popOrdinal(std::string_view& text) {
    // "Button#1" gives 1 and leaves "Button". If no number follows the mark, the text stays whole,
    // so a name may contain the sign itself.
    const std::size_t mark = text.rfind('#');
    const auto ordinal = mark != std::string_view::npos ? parseInt(text.substr(mark + 1)) : std::nullopt;
    if (ordinal) text = text.substr(0, mark);
    return ordinal.value_or(0);
}

// Objects aren't components and have no entry in the component registry, so their operations are
// described here, once.
const TypeInfo& objectType() {
    static const TypeInfo type = [] {
        TypeInfo info;
        Fields<Object> fields(info);
        ENGINE_OPERATIONS(fields, setActive, destroy);
        return info;
    }();
    return type;
}

Call bindOperation(Object& object, std::string_view name, const Json& arguments, const Reading& reading) {
    const std::size_t dot = name.find('.');
    std::string_view typeName = dot == std::string_view::npos ? "" : name.substr(0, dot);
    // Without a dot, `npos + 1` wraps round to 0 and the whole name is the operation.
    const std::string_view operationName = name.substr(dot + 1);
    int skipped = popOrdinal(typeName);

    // A bare name means the object's own operation first, so "destroy" ends the object even if a
    // component has an operation of that name. A type name in front reaches the component's.
    if (const auto* operation = typeName.empty() ? objectType().findOperation(name) : nullptr)
        return {&object, operation->bind(object, arguments, reading)};
    // Keep in step with the operations in `objectType`; these names only serve the message.
    std::vector<std::string_view> known{"setActive", "destroy"};
    for (const auto& component : object.components()) {
        const TypeInfo& type = component->type();
        if (!typeName.empty() && type.name != typeName) continue;
        const auto* operation = type.findOperation(operationName);
        // The count drops only for components that have the operation. "Button#1.press" passes
        // over the first Button and binds to the second.
        if (operation && skipped-- == 0) return {component.get(), operation->bind(*component, arguments, reading)};
        for (const auto& other : type.operations) known.push_back(other.name);
    }
    failUnknown(arguments, fmt::format("{} has no operation", object.label()), name, known);
}

}  // namespace

void Codec<Ref<Object>>::read(const Json& json, Ref<Object>& value, const Reading& reading) {
    value = &PathFinder(json, reading).follow(fromJson<std::string>(json, reading));
}

void Codec<Call>::read(const Json& json, Call& value, const Reading& reading) {
    const bool hasArguments = json.isObject() && json.asObject().size() == 1;
    // {"Door:setActive": false} gives the key as text and false as the arguments. Anything but a
    // string or an object with one member leaves the text empty, which fails below for want of a
    // colon.
    const std::string_view text = hasArguments      ? json.asObject().front().key
                                  : json.isString() ? json.asString()
                                                    : std::string_view();
    // The last colon divides, so names in the path may contain colons.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) json.fail(R"(expected "path:operation" or {"path:operation": arguments})");
    Json arguments = hasArguments ? json.asObject().front().value : Json();
    // Arguments that carry no origin take that of the entry, so that a mistake in them can still
    // be located.
    if (!arguments.origin.file) arguments.origin = json.origin;
    // Nothing before the colon means the object of the component being read.
    Object& target = PathFinder(json, reading).follow(colon == 0 ? "." : text.substr(0, colon));
    value = bindOperation(target, text.substr(colon + 1), arguments, reading);
}

Component& detail::componentAt(const Json& path, const Reading& reading, bool (*fits)(Component&)) {
    const auto written = fromJson<std::string>(path, reading);
    std::string_view text = written;
    int skipped = popOrdinal(text);
    const Object& object = PathFinder(path, reading).follow(text);
    // Only components that fit are counted, so "Door#1" is the second fitting one on Door,
    // wherever others stand between.
    for (const auto& component : object.components())
        if (fits(*component) && skipped-- == 0) return *component;
    path.fail(fmt::format("{} has no component of the kind that this field needs", object.label()));
}

void detail::bindCalls(const Json& calls, EventBase& event, const Reading& reading) {
    // A single call may be written without a list and is viewed as a list of one.
    for (const Json& entry : calls.isArray() ? std::span(calls.asArray()) : std::span(&calls, 1))
        if (auto call = fromJson<Call>(entry, reading); call.target) event.bind(*call.target, std::move(call.function));
}

}  // namespace engine
