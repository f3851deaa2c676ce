/*
 * Refreshes a label when the language or the state of its parent's button differs from what was
 * last shown. The fixed update compares both with remembered values, and a forced update skips the
 * comparison.
 */
#include "Scripts/UI/Base/UITextChangeByLanguage.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/Universe.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UITextChangeByLanguage);

void UITextChangeByLanguage::findParts() {
    // A set text marks the parts as found, so the default colour is read only once, before any
    // fading.
    if (text) return;
    if (const engine::Object* parent = object().parent()) _button = parent->get<engine::Button>();
    text = get<engine::Text>();
    defaultTextColor = text->color;
}

engine::Task<> UITextChangeByLanguage::showWhenReady() {
    co_await engine::waitUntil([] { return Universe::initialized; });
    doUpdate(true);
    text->setEnabled(true);
}

void UITextChangeByLanguage::doUpdate(bool force) {
    findParts();  // A screen may fill a label that has not woken yet.
    if (force || Universe::Language != oldLang) {
        oldLang = Universe::Language;
        text->setText(textSelect(oldLang));
    }
    if (_button && (force || _button->interactable != _isButtonInteractable)) {
        _isButtonInteractable = _button->interactable;
        // Starting again from the stored colour keeps the fading from adding up: an alpha of 1
        // becomes 0.5, and never 0.25.
        text->color = defaultTextColor;
        if (!_isButtonInteractable) text->color.a /= 2;
    }
}

}  // namespace Kelvara::tolvane
