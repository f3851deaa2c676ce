#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include "Engine/Core/Json.h"

namespace engine {
namespace {

/// Deep enough for any scene, and shallow enough that hostile text cannot exhaust the stack.
constexpr std::size_t deepestNesting = 96;

Json convert(const boost::json::value& value);

Json convertArray(const boost::json::array& array) {
    Json::Array elements;
    elements.reserve(array.size());
    for (const auto& element : array) elements.push_back(convert(element));
    return elements;
}

Json convertObject(const boost::json::object& object) {
    Json::Members members;
    members.reserve(object.size());
    for (const auto& member : object) members.emplace_back(std::string(member.key()), convert(member.value()));
    return members;
}

Json convert(const boost::json::value& value) {
    using enum boost::json::kind;
    switch (value.kind()) {
        case null: break;
        case bool_: return value.get_bool();
        case int64: return value.get_int64();
        case uint64: return static_cast<double>(value.get_uint64());
        case double_: return value.get_double();
        case string: return std::string(value.get_string());
        case array: return convertArray(value.get_array());
        case object: return convertObject(value.get_object());
    }
    return {};
}

}  // namespace

Json Json::parse(std::string_view text) {
    boost::json::parse_options options;
    options.max_depth = deepestNesting;
    boost::json::monotonic_resource memory;
    boost::json::error_code error;
    const boost::json::value value = boost::json::parse(text, error, &memory, options);
    if (error) throw JsonError("not JSON: " + error.message());
    return convert(value);
}

}  // namespace engine
