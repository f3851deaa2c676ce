#pragma once

#include "Scripts/UI/Base/UIPanelBase.h"

namespace engine {
class Button;
}

namespace Kelvara::tolvane {

class UITextChangeByLanguage;

/// Tells the player, once, at the title, that the saves could not be read and were set aside whole, and where: else a
/// title that offers only a new game would seem to say that the play is gone.
class UISetAsideNotice final : public UIPanelBase {
public:
    static void describe(engine::Fields<UISetAsideNotice>& fields);

    engine::Ref<engine::Button> okButton;
    engine::Ref<UITextChangeByLanguage> message;  ///< Its "{0}", in every language, becomes the name of the file.

private:
    void onWake() override;
    void onStart() override;
    engine::Task<> tellOnce();
    void onOKButton();
    void onGamePadNo() override { onOKButton(); }
};

}  // namespace Kelvara::tolvane
