/*
 * Watches the preference store for faults and uses one panel both as the notice and as the
 * question whether to quit. onWindowClose turns the question on before opening the panel, and
 * close turns it off.
 */
#include "Scripts/UI/Overlays/UISaveNotice.h"

#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Application.h"
#include "Engine/UI/Button.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UISaveNotice);

void UISaveNotice::describe(engine::Fields<UISaveNotice>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, okButton, okLabel, keepPlayingText, quitButton, reasons);
}

void UISaveNotice::showReason(const engine::Ref<engine::Object>& reasons, engine::StoreFault fault) {
    // The names must match exactly; a fault without a label of its name leaves them all hidden.
    for (const auto& reason : reasons->children()) reason->setActive(reason->name == engine::nameOf(fault));
}

void UISaveNotice::onWake() {
    instance = this;
    // Kept before the label can be given keepPlayingText, so that the button can get its own words
    // back.
    okText = okLabel->texts;
    okButton->onClick.listen(this, &UISaveNotice::onOKButton);
    quitButton->onClick.listen(this, [] { engine::Application::current().quit(); });
    engine::Application::current().onClose.listen(this, &UISaveNotice::onWindowClose);
}

void UISaveNotice::onUpdate() {
    const bool isFailingNow = engine::preferences().fault() != engine::StoreFault::none;
    // Only the change from working to failing opens the panel. Once dismissed, it does not reopen
    // at the next update while the fault lasts, but it does if saving recovers and fails again.
    if (isFailingNow && !isFailing) open();
    isFailing = isFailingNow;
}

void UISaveNotice::open() {
    showReason(reasons, engine::preferences().fault());
    openFrame();
}

void UISaveNotice::close() {
    // Without this the next ordinary notice would still offer to quit, and closing the window
    // would no longer ask.
    askWhetherToQuit(false);
    closeFrame();
}

void UISaveNotice::onOKButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    close();
}

/// Comes after the pause that saves. Once that has reached the disk, or while the player is asked, the game ends.
void UISaveNotice::onWindowClose() {
    // Returning without holdClose lets the window close.
    if (isAskingToQuit || engine::preferences().fault() == engine::StoreFault::none) return;
    engine::Application::current().holdClose();
    askWhetherToQuit(true);
    open();
}

void UISaveNotice::askWhetherToQuit(bool isAsking) {
    isAskingToQuit = isAsking;
    quitButton->object().setActive(isAsking);
    okLabel->show(isAsking ? keepPlayingText : okText);
}

}  // namespace Kelvara::tolvane
