#pragma once

#include "Engine/Core/Codec.h"
#include "Engine/Scene/Object.h"

namespace engine {

/// An object, with its components and children, that is kept in the content to be made any number of times.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : assetName(std::move(name)) {}

    explicit operator bool() const { return !assetName.empty(); }
    /// The name that content knows it by.
    const std::string& name() const { return assetName; }
    /// Throws when the template is unset or unknown.
    const std::shared_ptr<const Json>& description() const;

private:
    std::string assetName;
    mutable std::shared_ptr<const Json> loaded;
};

ENGINE_DECLARE_CODEC(Template);

/// Makes the template's object as the last child of `parent`, or at the top of the main scene. If it is active it has
/// woken and been enabled by the time this returns.
Ref<Object> instantiate(const Template& source, Ref<Object> parent = {});

/// Makes another object as the scene file describes `original`, active if that is active now. Its references to itself
/// and its children are to the copy's.
Ref<Object> instantiate(const Ref<Object>& original, Ref<Object> parent = {});

/// Builds the template's object without ever waking it, to look at its fields.
std::unique_ptr<Object> inspect(const Template& source);

}  // namespace engine
