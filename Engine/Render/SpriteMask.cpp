/*
 * Describes the mask's one field, its cutoff, for reading from content.
 */
#include "Engine/Render/SpriteMask.h"

namespace engine {

ENGINE_COMPONENT(SpriteMask);

void SpriteMask::describe(Fields<SpriteMask>& fields) { ENGINE_FIELDS(fields, alphaCutoff); }

}  // namespace engine
