/*
 * Registers the component and lists its three fields for the engine.
 */
#include "Scripts/Utils/PathConfig.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(PathConfig);

void PathConfig::describe(engine::Fields<PathConfig>& fields) { ENGINE_FIELDS(fields, scaleFrom, scaleTo, speedAmp); }

}  // namespace Kelvara::tolvane
