#pragma once

#include "Scripts/UI/Base/TextChangeByLanguageBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

/// Keeps the text on its object in the current language, and pale while the button above it is switched off.
class UITextChangeByLanguage final : public TextChangeByLanguageBase {
public:
    engine::Ref<engine::Text> text;  ///< Found on waking.
    engine::Color defaultTextColor;  ///< The text's colour as the scene gives it.

    /// Follows a change of language or of the button. Force it after changing `texts`.
    void doUpdate(bool force = false);
    /// Takes other texts, and shows them at once.
    void show(const MultiLanguageTextDataSet& newTexts) {
        texts = newTexts;
        doUpdate(true);
    }

private:
    void onWake() override { findParts(); }
    void onStart() override { showWhenReady().forget(); }
    void onFixedUpdate() override { doUpdate(); }

    void findParts();
    engine::Task<> showWhenReady();

    engine::Ref<engine::Button> _button;
    bool _isButtonInteractable = true;
};

}  // namespace Kelvara::tolvane
