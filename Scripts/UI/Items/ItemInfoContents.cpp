/*
 * Turns the pages of an information window and lets its opener wait for the end. Buttons and
 * gamepad lead to the same `next` and `prev`, which go through `showPage`, the one place that
 * changes `pageNum`. Closing only clears `isOpen`, which `closeWait` watches.
 */
#include "Scripts/UI/Items/ItemInfoContents.h"

#include "Engine/Core/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(ItemInfoContents);

void ItemInfoContents::describe(engine::Fields<ItemInfoContents>& fields) {
    fields.inherit<ItemInfoContentsBase>();
    ENGINE_FIELDS(fields, prevButton, nextButton, pages);
}

void ItemInfoContents::onWake() {
    // The base connects the close button and the gamepad's No, which would be lost without this
    // call.
    ItemInfoContentsBase::onWake();
    for (const auto& label : object().getAllInChildren<engine::Text>(engine::Search::includeInactive))
        if (engine::toLower(label->object().name) == "text") label->setText("");
    if (prevButton) prevButton->onClick.listen(this, &ItemInfoContents::prev);
    if (nextButton) nextButton->onClick.listen(this, &ItemInfoContents::next);
    InputController::addListenerGamePadButtonPrevPage(this, &ItemInfoContents::prev);
    InputController::addListenerGamePadButtonNextPage(this, &ItemInfoContents::next);
    showPage(pageNum);
}

engine::Task<> ItemInfoContents::closeWait() {
    showPage(0);
    co_await engine::waitUntil([this] { return !isOpen; });
}

void ItemInfoContents::next() {
    // On the last page of several this does nothing, though the gamepad can still call it.
    if (pages.empty() || !nextButton)
        closeByTap();
    else if (pageNum < lastPage())
        turnTo(pageNum + 1);
}

void ItemInfoContents::prev() {
    if (pageNum > 0) turnTo(pageNum - 1);
}

void ItemInfoContents::turnTo(int page) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    showPage(page);
}

void ItemInfoContents::showPage(int page) {
    pageNum = page;
    CommonHelper::showOnly(pages, pageNum);
    if (prevButton) prevButton->interactable = pageNum > 0;
    // With three pages, `next` is enabled on pages 0 and 1 and `prev` on 1 and 2. Without pages
    // `lastPage()` is -1, so both are disabled.
    if (nextButton) nextButton->interactable = pageNum < lastPage();
}

}  // namespace Kelvara::tolvane
