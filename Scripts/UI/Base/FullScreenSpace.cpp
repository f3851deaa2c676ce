/*
 * Finds the box on the object of the component that woke last.
 */
#include "Scripts/UI/Base/FullScreenSpace.h"

#include "Engine/UI/Box.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(FullScreenSpace);

engine::Ref<engine::Box> FullScreenSpace::GetRectTransform() {
    return instance ? instance->get<engine::Box>() : nullptr;
}

}  // namespace Kelvara::tolvane
