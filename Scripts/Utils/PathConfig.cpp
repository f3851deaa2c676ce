#include "Scripts/Utils/PathConfig.h"

namespace Kelvara::tolvane {

void PathConfig::describe(engine::Fields<PathConfig>& fields) { ENGINE_FIELDS(fields, scaleFrom, scaleTo, speedAmp); }
ENGINE_COMPONENT(PathConfig);

}  // namespace Kelvara::tolvane
