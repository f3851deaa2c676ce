/*
 * Makes an empty marker component known to the engine, without behaviour.
 */
#include "Scripts/Input/MouseCursolSnapper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(MouseCursolSnapper);

}  // namespace Kelvara::tolvane
