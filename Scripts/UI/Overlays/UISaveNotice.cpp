#include "Scripts/UI/Overlays/UISaveNotice.h"

#include "Engine/Platform/Preferences.h"
#include "Engine/UI/Button.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UISaveNotice);

void UISaveNotice::describe(engine::Fields<UISaveNotice>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, okButton, reasons);
}

void UISaveNotice::showReason(const engine::Ref<engine::Object>& reasons, engine::StoreFault fault) {
    for (const auto& reason : reasons->children()) reason->setActive(reason->name == engine::nameOf(fault));
}

void UISaveNotice::onWake() {
    instance = this;
    okButton->onClick.listen(this, &UISaveNotice::onOKButton);
}

void UISaveNotice::onUpdate() {
    const bool isFailingNow = engine::preferences().fault() != engine::StoreFault::none;
    if (isFailingNow && !isFailing) open();
    isFailing = isFailingNow;
}

void UISaveNotice::open() {
    showReason(reasons, engine::preferences().fault());
    openFrame();
}

void UISaveNotice::close() { closeFrame(); }

void UISaveNotice::onOKButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    close();
}

}  // namespace Kelvara::tolvane
