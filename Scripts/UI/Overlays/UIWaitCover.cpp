#include "Scripts/UI/Overlays/UIWaitCover.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIWaitCover);

void UIWaitCover::setOpen(bool isNowOpen) {
    isOpen = isNowOpen;
    CommonHelper::setEnableCanvasGroup(get<engine::CanvasGroup>(), isOpen);
}

}  // namespace Kelvara::tolvane
