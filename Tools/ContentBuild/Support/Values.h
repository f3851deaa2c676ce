#pragma once

#include "Engine/Core/Codec.h"

namespace content {

using engine::Json;
using engine::Origin;

/// Reads a value as strictly as the game reads a scene's fields.
template <class T>
T readAuthored(const Json& value) {
    return engine::fromJson<T>(value, {.isAuthored = true});
}

/// The value, marked as written there.
Json writtenAt(Origin where, Json value = {});

/// The names of a map's members.
std::vector<std::string_view> keysOf(const Json& map);

/// Takes a member out of a map. Null when there is none.
Json takeMember(Json& map, std::string_view key);

/// The elements of a list, nothing for null, and any other value by itself.
std::span<const Json> oneOrMany(const Json& value);

}  // namespace content
