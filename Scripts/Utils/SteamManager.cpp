/*
 * Registers a component that has no fields and no behaviour.
 */
#include "Scripts/Utils/SteamManager.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SteamManager);

}  // namespace Kelvara::tolvane
