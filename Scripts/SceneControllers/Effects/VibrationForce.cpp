/*
 * Registers the shake source that enabling adds and disabling removes.
 */
#include "Scripts/SceneControllers/Effects/VibrationForce.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(VibrationForce);

}  // namespace Kelvara::tolvane
