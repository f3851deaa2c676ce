/*
 * Tells the player where unreadable saves went. On start, a task waits for the input controller,
 * takes the stored path from the preferences and opens the panel only if there is one. The OK
 * button and the gamepad's No share one handler, which closes it.
 */
#include "Scripts/UI/Overlays/UISetAsideNotice.h"

#include "Engine/Core/Strings.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/UI/Button.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UISetAsideNotice);

void UISetAsideNotice::describe(engine::Fields<UISetAsideNotice>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, okButton, message);
}

void UISetAsideNotice::onWake() { okButton->onClick.listen(this, &UISetAsideNotice::onOKButton); }

void UISetAsideNotice::onStart() { tellOnce().forget(); }

engine::Task<> UISetAsideNotice::tellOnce() {
    // The input controller that the title provides starts after this panel, and only then can the back button be heard.
    co_await engine::waitUntil([] { return InputController::initialized; });
    const std::filesystem::path kept = engine::preferences().takeSetAside();
    if (kept.empty()) co_return;
    // A copy is filled in, so the component's own texts keep their "{0}".
    MultiLanguageTextDataSet texts = message->texts;
    // Pointers, so that each assignment changes the copy's field itself.
    for (std::string* text : {&texts.jp, &texts.en, &texts.fr, &texts.cn_sm, &texts.cn_td})
        *text = engine::replaceAll(*text, "{0}", kept.string());
    message->show(texts);
    openFrame();
}

void UISetAsideNotice::onOKButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    closeFrame();
}

}  // namespace Kelvara::tolvane
