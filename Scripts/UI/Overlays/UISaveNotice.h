#pragma once

#include "Engine/Platform/StoreFault.h"
#include "Scripts/Scenario/MultiLanguageTextDataSet.h"
#include "Scripts/UI/Base/UIPanelBase.h"

namespace engine {
class Button;
}

namespace Kelvara::tolvane {

class UITextChangeByLanguage;

/// Tells the player that the game cannot be saved, and why: once when saving begins to fail, and again whenever the
/// menu's Save and Quit meets a save that fails. The store goes on trying by itself, and the old save stays whole.
/// Closing the window while saves fail asks first, whether to keep playing or to quit without saving; closing it again
/// while asked quits.
class UISaveNotice final : public UIPanelBase {
public:
    static void describe(engine::Fields<UISaveNotice>& fields);

    static inline engine::Ref<UISaveNotice> instance;

    engine::Ref<engine::Button> okButton;
    engine::Ref<UITextChangeByLanguage> okLabel;
    MultiLanguageTextDataSet keepPlayingText;  ///< The OK button's words while the player is asked whether to quit.
    engine::Ref<engine::Button> quitButton;    ///< Shown only while the player is asked whether to quit.
    engine::Ref<engine::Object> reasons;       ///< A label for each fault, named after it.

    /// Shows the one of the reasons that is named after the fault, and hides the others.
    static void showReason(const engine::Ref<engine::Object>& reasons, engine::StoreFault fault);

    /// Says why the store cannot write now.
    void open();
    void close();

private:
    void onWake() override;
    void onUpdate() override;
    void onOKButton();
    void onGamePadNo() override { onOKButton(); }
    void onWindowClose();
    void askWhetherToQuit(bool isAsking);

    bool isFailing = false;           ///< The store's last flush failed, and the player has been told.
    bool isAskingToQuit = false;      ///< The window has been closed, and the player is asked what to do.
    MultiLanguageTextDataSet okText;  ///< The OK button's own words.
};

}  // namespace Kelvara::tolvane
