/*
 * Connects a page's close button and the gamepad's No to one way out, which clicks and then calls
 * the virtual `close`.
 */
#include "Scripts/UI/Items/ItemInfoContentsBase.h"

#include "Engine/UI/Button.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

void ItemInfoContentsBase::describe(engine::Fields<ItemInfoContentsBase>& fields) {
    ENGINE_FIELDS(fields, closeButton);
    ENGINE_OPERATIONS(fields, closeByTap);
}

void ItemInfoContentsBase::onWake() {
    if (closeButton) closeButton->onClick.listen(this, &ItemInfoContentsBase::closeByTap);
    InputController::addListenerGamePadButtonNo(this, &ItemInfoContentsBase::onGamePadNo);
}

void ItemInfoContentsBase::closeByTap() {
    // A page may linger after closing, and a further press must not click again.
    if (!isOpen) return;
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    close();
}

}  // namespace Kelvara::tolvane
