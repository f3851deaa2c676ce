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

std::unique_ptr<Object> inspect(const Template& source) {
    std::unique_ptr<Object> object = Builder(source.description()).buildObject(nullptr);
    if (object->name.empty()) object->name = source.name();
    return object;
}

Ref<Object> instantiate(const Template& source, Ref<Object> parent) { return Builder::place(inspect(source), parent); }

Ref<Object> instantiate(const Ref<Object>& original, Ref<Object> parent) {
    return Builder::place(Builder::copy(*original), parent);
}

}  // namespace engine
