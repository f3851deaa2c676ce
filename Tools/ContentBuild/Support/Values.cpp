/*
 * Small helpers for marking, listing and taking apart Json values.
 */
#include "Tools/ContentBuild/Support/Values.h"

#include <algorithm>

namespace content {

Json writtenAt(Origin where, Json value) {
    value.origin = where;
    return value;
}

std::vector<std::string_view> keysOf(const Json& map) {
    // The views refer to keys that the map holds, so they are good only while it lives unchanged.
    std::vector<std::string_view> keys;
    if (map.isNull()) return keys;
    for (const Json::Member& member : map.asObject()) keys.push_back(member.key);
    return keys;
}

Json takeMember(Json& map, std::string_view key) {
    Json::Members& members = map.asObject();
    const auto member = std::ranges::find(members, key, &Json::Member::key);
    if (member == members.end()) return {};
    Json value = std::move(member->value);
    members.erase(member);
    return value;
}

std::span<const Json> oneOrMany(const Json& value) {
    if (value.isArray()) return value.asArray();
    // The span covers the value itself, so the value must outlive it; null gives a length of 0.
    return {&value, value.isNull() ? 0U : 1U};
}

}  // namespace content
