#include "Scripts/UI/Overlays/UIInputlBlocker.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIInputlBlocker);

void UIInputlBlocker::setBlocker(bool isBlock) {
    if (instance) CommonHelper::setEnableCanvasGroup(instance->get<engine::CanvasGroup>(), isBlock);
}

}  // namespace Kelvara::tolvane
