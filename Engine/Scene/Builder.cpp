/*
 * Turns JSON descriptions into trees of objects in two passes. `create` walks a description, sets
 * the plain members, attaches the components and notes each of them with its values in `unread`.
 * `readFields` fills them in once the whole tree stands. Steps of both passes go through
 * `attempt`, which collects a JSON mistake or lets it out. The world hears of a built object only
 * in `place`.
 */
#include "Engine/Scene/Builder.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"

namespace engine {
namespace {

constexpr Reading authored{.isAuthored = true};

// The check for emptiness is needed because `all_of` accepts an empty array. An array that fails
// here is passed on whole, as the values of a single component.
bool isListOfComponents(const Json& values) {
    return values.isArray() && !values.asArray().empty() && std::ranges::all_of(values.asArray(), &Json::isObject);
}

[[noreturn]] void failUnknownMember(const Json::Member& member) {
    std::vector<std::string_view> known = Component::types().names();
    known.insert(known.end(), {"name", "active", "position", "rotation", "scale", "children"});
    failUnknown(member.value, "there is no component type", member.key, known);
}

}  // namespace

// Catches only `JsonError`; other exceptions end the build even when errors are collected. Steps
// nest, so a mistake in one member costs that member alone and the next ones are still read.
void Builder::attempt(auto step) {
    try {
        step();
    } catch (const JsonError& error) {
        if (!errors) throw;
        errors->emplace_back(error.what());
    }
}

void Builder::buildScene(Object& root) {
    attempt([&] { addChildren(root, *document); });
    readFields();
}

std::unique_ptr<Object> Builder::buildObject(Object* context) {
    const bool isListOfOne = document->isArray() && document->asArray().size() == 1;
    std::unique_ptr<Object> object = create(isListOfOne ? document->asArray().front() : *document);
    // The holder is lent: `context` doesn't list this object as a child, but paths can climb
    // through it while the fields are read. It is taken back afterwards, so that the caller gets a
    // detached object.
    object->holder = context;
    readFields();
    object->holder = nullptr;
    return object;
}

std::unique_ptr<Object> Builder::copy(const Object& original) {
    // What has changed in the original since it was built is not carried over, except its own
    // active flag. With no error list, a mistake throws.
    std::unique_ptr<Object> object = Builder(original.description).buildObject(original.holder);
    object->activeSelf = original.activeSelf;
    return object;
}

Ref<Object> Builder::place(std::unique_ptr<Object> object, const Ref<Object>& parent) {
    Object& placed = *object;
    Ref<Object> result = &placed;
    (parent ? *parent : *scenes().main().root).adopt(std::move(object));
    world().refresh(placed);
    return result;
}

std::unique_ptr<Object> Builder::create(const Json& description) {
    auto object = std::make_unique<Object>("");
    // Points at this object's part of the document but shares ownership of the whole, so a child
    // can still be copied after the builder is gone.
    object->description = {document, &description};
    attempt([&] {
        for (const Json::Member& member : description.asObject()) attempt([&] { addMember(*object, member); });
    });
    attempt([&] { addChildren(*object, description["children"]); });
    return object;
}

void Builder::addChildren(Object& parent, const Json& descriptions) {
    if (descriptions.isNull()) return;
    for (const Json& description : descriptions.asArray()) parent.adopt(create(description));
}

void Builder::addMember(Object& object, const Json::Member& member) {
    const auto& [key, value] = member;
    if (key == "children") return;
    if (key == "name") return readJson(value, object.name, authored);
    if (key == "active") return readJson(value, object.activeSelf);
    if (key == "position") return readJson(value, object.offset);
    if (key == "scale") return readJson(value, object.localScale);
    // A single number turns about z and leaves the other two angles alone; an array sets the
    // angles together.
    if (key == "rotation")
        return value.isArray() ? readJson(value, object.localAngles) : readJson(value, object.localAngles.z);

    const TypeInfo* type = Component::types().find(key);
    if (!type) failUnknownMember(member);
    if (!isListOfComponents(value)) return addComponent(object, *type, value);
    for (const Json& values : value.asArray()) addComponent(object, *type, values);
}

Component& Builder::attach(Object& object, const TypeInfo& type) {
    Component& component = *object.componentList.emplace_back(static_cast<Component*>(type.create().release()));
    // Shares the object's life, so marking the object dead also ends the references to its
    // components.
    component.setLife(object.life());
    component.owningObject = &object;
    component.typeInfo = &type;
    return component;
}

void Builder::addComponent(Object& object, const TypeInfo& type, const Json& values) {
    Component& component = attach(object, type);
    component.writtenAt = values.origin;
    unread.push_back({&component, &values});
}

void Builder::readFields() {
    for (Unread& entry : unread) {
        const Reading reading{.isAuthored = true, .holder = entry.component};
        // The pointer is put back only after a successful read, so a component whose fields failed
        // gets no `onRead`. That hook waits for the second loop, when the fields of the other
        // components have been read as well.
        const Json* values = std::exchange(entry.values, nullptr);
        attempt([&] {
            entry.component->type().read(*entry.component, *values, reading);
            entry.values = values;
        });
    }
    for (const Unread& entry : unread)
        if (entry.values) attempt([&] { entry.component->onRead(*entry.values); });
}

}  // namespace engine
