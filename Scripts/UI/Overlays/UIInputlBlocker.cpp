/*
 * Shows or hides its canvas group to block input, and reads the state back from the group's alpha.
 */
#include "Scripts/UI/Overlays/UIInputlBlocker.h"

#include "Engine/UI/CanvasGroup.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIInputlBlocker);

void UIInputlBlocker::setBlocker(bool isBlock) {
    if (instance) instance->get<engine::CanvasGroup>()->setShown(isBlock);
}

bool UIInputlBlocker::isBlocking() { return instance && instance->get<engine::CanvasGroup>()->alpha() > 0; }

}  // namespace Kelvara::tolvane
