#include "Engine/Core/Fields.h"

#include <fmt/core.h>

namespace engine {
namespace {

void readField(const TypeInfo& type, std::string_view name, Owner& instance, const Json& value,
               const Reading& reading) {
    const auto field = std::ranges::find(type.fields, name, &TypeInfo::Field::name);
    if (field != type.fields.end()) return field->read(instance, value, reading);
    std::vector<std::string_view> known;
    for (const TypeInfo::Field& other : type.fields) known.push_back(other.name);
    failUnknown(value, fmt::format("{} has no field", type.name), name, known);
}

std::string_view nameOfType(const std::unique_ptr<TypeInfo>& type) { return type->name; }

}  // namespace

void TypeInfo::read(Owner& instance, const Json& values, const Reading& reading) const {
    if (values.isNull()) return;
    if (!values.isObject() && !shorthand.empty()) return readField(*this, shorthand, instance, values, reading);
    for (const auto& [key, value] : values.asObject()) readField(*this, key, instance, value, reading);
}

const TypeInfo::Operation* TypeInfo::findOperation(std::string_view operationName) const {
    const auto operation = std::ranges::find(operations, operationName, &Operation::name);
    return operation != operations.end() ? &*operation : nullptr;
}

const TypeInfo& TypeRegistry::add(TypeInfo type) {
    if (find(type.name)) throw std::logic_error(fmt::format("two classes are named {}", type.name));
    const auto place = std::ranges::lower_bound(types, type.name, {}, nameOfType);
    return **types.insert(place, std::make_unique<TypeInfo>(std::move(type)));
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    const auto type = std::ranges::lower_bound(types, name, {}, nameOfType);
    return type != types.end() && (*type)->name == name ? type->get() : nullptr;
}

std::vector<std::string_view> TypeRegistry::names() const {
    std::vector<std::string_view> all;
    std::ranges::transform(types, std::back_inserter(all), nameOfType);
    return all;
}

const Json& detail::argumentAt(const Json& arguments, std::size_t index, std::size_t count) {
    return count == 1 ? arguments : arguments.asArray()[index];
}

void detail::checkArgumentCount(const Json& arguments, std::string_view operation, std::size_t count) {
    const bool fits = count == 0   ? arguments.isNull()
                      : count == 1 ? !arguments.isNull()
                                   : arguments.isArray() && arguments.asArray().size() == count;
    if (!fits) arguments.fail(fmt::format("{} takes {} argument{}", operation, count, count == 1 ? "" : "s"));
}

}  // namespace engine
