#include "Engine/Scene/Template.h"

#include "Engine/Core/Content.h"
#include "Engine/Scene/Builder.h"

namespace engine {

const std::shared_ptr<const Json>& Template::description() const {
    if (!loaded) loaded = content().document("template", assetName);
    return loaded;
}

void Codec<Template>::read(const Json& json, Template& value, const Reading&) {
    value = Template(content().nameIn(json, "template"));
}

namespace {

/// Reads the copy as a child of `context`, so that what its fields take from their scene is that scene's.
std::unique_ptr<Object> build(const Template& source, Object* context) {
    std::unique_ptr<Object> object = Builder(source.description()).buildObject(context);
    if (object->name.empty()) object->name = source.name();
    return object;
}

}  // namespace

std::unique_ptr<Object> inspect(const Template& source) { return build(source, nullptr); }

Ref<Object> instantiate(const Template& source, Ref<Object> parent) {
    return Builder::place(build(source, parent.get()), parent);
}

Ref<Object> instantiate(const Ref<Object>& original, Ref<Object> parent) {
    return Builder::place(Builder::copy(*original), parent);
}

}  // namespace engine
