/*
 * Makes the answer available as a first step again once its object stops allowing interaction,
 * even if it stays enabled.
 */
#include "Scripts/Input/FirstChoice.h"

#include "Engine/UI/CanvasGroup.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(FirstChoice);

void FirstChoice::onUpdate() {
    if (!engine::CanvasGroup::allowInteraction(object())) isTaken = false;
}

}  // namespace Kelvara::tolvane
