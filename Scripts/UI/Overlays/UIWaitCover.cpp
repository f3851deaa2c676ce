/*
 * Shows or hides the cover through its canvas group and records which.
 */
#include "Scripts/UI/Overlays/UIWaitCover.h"

#include "Engine/UI/CanvasGroup.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIWaitCover);

void UIWaitCover::setOpen(bool isNowOpen) {
    isOpen = isNowOpen;
    get<engine::CanvasGroup>()->setShown(isOpen);
}

}  // namespace Kelvara::tolvane
