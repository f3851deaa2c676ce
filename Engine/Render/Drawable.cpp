/*
 * Keeps a drawable on the `Running` list while it is enabled, where the renderer finds it, and by
 * default hides it from interface cameras.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Running.h"

namespace engine {

void Drawable::describe(Fields<Drawable>& fields) { ENGINE_FIELDS(fields, sortingOrder); }

bool Drawable::isSeenBy(const Camera& camera) const { return !camera.isInterface(); }

void Drawable::onEnable() { Running<Drawable>::add(this); }

void Drawable::onDisable() { Running<Drawable>::remove(this); }

}  // namespace engine
