/*
 * Shows a stage's name in the current language and restarts its animations. The static call goes
 * through the instance that waking sets, and an operation hides the caption again.
 */
#include "Scripts/UI/Overlays/UIStageName.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/LetterSpacing.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextAnimation.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIStageName);

void UIStageName::describe(engine::Fields<UIStageName>& fields) { ENGINE_OPERATIONS(fields, onAnimationCOmplete); }

void UIStageName::onWake() {
    instance = this;
    anims = object().getAllInChildren<engine::TextAnimation>();
}

void UIStageName::doDisp(const MultiLanguageTextDataSet& stageName) {
    if (instance) instance->show(stageName.textSelect(Universe::language()));
}

void UIStageName::show(const std::string& name) {
    const auto caption = object().getInChildren<engine::Text>();
    CommonHelper::setEnableLetterSpacingByLanguage(caption->get<engine::LetterSpacing>());
    // The caption's text doubles as the memory of the last name.
    if (name.empty() || name == caption->text()) return;
    caption->setText(name);
    for (const auto& animation : anims) animation->restart();
    // onAnimationCOmplete leaves the alpha at 0, so without this the next name would stay
    // invisible.
    get<engine::CanvasGroup>()->setAlpha(1);
}

void UIStageName::onAnimationCOmplete() { get<engine::CanvasGroup>()->setAlpha(0); }

}  // namespace Kelvara::tolvane
