/*
 * Fills in the chapter card, shows it and leaves it up until its animation calls
 * onAnimationComplete. The navigation hold is taken first and released at that call, so the card
 * relies on the call to give navigation back.
 */
#include "Scripts/UI/Overlays/UIChapterDisp.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/LetterSpacing.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextAnimation.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIChapterDisp);

void UIChapterDisp::describe(engine::Fields<UIChapterDisp>& fields) {
    ENGINE_FIELDS(fields, titleText, chapterText, sound);
    ENGINE_OPERATIONS(fields, onAnimationComplete);
}

void UIChapterDisp::doDisp() {
    if (instance) instance->show(Globals::chapter.get());
}

void UIChapterDisp::show(int chapter) {
    // Showing the card again while it is up replaces the hold, so one completion is enough to
    // release it.
    navigationHold.emplace(NavigationLevel::menu);
    sound->play();
    for (const auto& spacing : object().getAllInChildren<engine::LetterSpacing>())
        if (spacing->object().name != "SubTitle") CommonHelper::setEnableLetterSpacingByLanguage(spacing);

    const std::string number = std::to_string(chapter);
    // Chapter 3 looks up the text "3" in "_Chapters" and reads "chapter 3" below.
    titleText->setText(scenarioTexts().getText("_Chapters", number));
    chapterText->setText("chapter " + number);
    // The animations restart after the texts are set, so they run from the beginning on the new
    // words.
    for (const auto& animation : object().getAllInChildren<engine::TextAnimation>()) animation->restart();
    get<engine::CanvasGroup>()->setShown(true);
}

void UIChapterDisp::onAnimationComplete() {
    navigationHold.reset();
    get<engine::CanvasGroup>()->setShown(false);
}

}  // namespace Kelvara::tolvane
