#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

/// Makes dormant objects from their descriptions:
///
///     {"name": "Door", "active": true, "position": [x, y], "rotation": degrees, "scale": 1,
///      "SomeComponent": {fields} or [{fields}, {fields}], "children": [objects]}
///
/// First every object and component is created, then the fields are read, so a reference may point anywhere.
class Builder {
public:
    /// With `errors`, a mistake is added there and the build goes on; without, it is thrown.
    explicit Builder(std::shared_ptr<const Json> document, std::vector<std::string>* errors = nullptr)
        : document(std::move(document)), errors(errors) {}

    /// Builds the document's list of objects under `root`.
    void buildScene(Object& root);
    /// Builds the document's one object. Paths that lead out of it are followed as if it were a child of `context`.
    std::unique_ptr<Object> buildObject(Object* context);
    /// Builds `original` again from its description.
    static std::unique_ptr<Object> copy(const Object& original);
    /// Puts a built object into a loaded scene and wakes it.
    static Ref<Object> place(std::unique_ptr<Object> object, const Ref<Object>& parent);
    /// Gives an object that is being read a component that its description lacks, with its fields as constructed.
    static Component& attach(Object& object, const TypeInfo& type);

private:
    std::unique_ptr<Object> create(const Json& description);
    void addChildren(Object& parent, const Json& descriptions);
    void addMember(Object& object, const Json::Member& member);
    void addComponent(Object& object, const TypeInfo& type, const Json& values);
    void readFields();
    void attempt(auto step);

    struct Unread {
        Component* component;
        const Json* values;
    };
    std::shared_ptr<const Json> document;
    std::vector<std::string>* errors;
    std::vector<Unread> unread;
};

}  // namespace engine
