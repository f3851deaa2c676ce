/*
 * Makes known to the engine a marker component with two authored values.
 */
#include "Scripts/Input/SelectableOffset.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(SelectableOffset);

}  // namespace Kelvara::tolvane
