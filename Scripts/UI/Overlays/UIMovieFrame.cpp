/*
 * Registers the component, which does nothing but publish its instance on waking.
 */
#include "Scripts/UI/Overlays/UIMovieFrame.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIMovieFrame);

}  // namespace Kelvara::tolvane
