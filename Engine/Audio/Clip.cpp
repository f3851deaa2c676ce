/*
 * Looks up a clip's length in the content, and reads its name from a field's JSON.
 */
#include "Engine/Audio/Clip.h"

#include "Engine/Core/Content.h"

namespace engine {

float Clip::seconds() const { return *this ? fromJson<float>(content().info("audio", name)["seconds"]) : 0; }

void Codec<Clip>::read(const Json& json, Clip& value, const Reading&) { value.name = content().nameIn(json, "audio"); }

}  // namespace engine
