/*
 * Opens, places and closes the message window, and runs a single message through it. Opening hides
 * the stage's arrows, covers the side panels and holds back the D-pad, and doClose gives all of
 * that back. A script can claim the window with holdFor, and others can ask whether that claim
 * still stands. For one message from start to end, tell and tellWith open the window, wait for the
 * text and close it again.
 */
#include "Scripts/UI/Dialogue/MessageTextBox.h"

#include "Engine/Script/Script.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"
#include "Scripts/SceneControllers/Player/PlayerNaviButton.h"
#include "Scripts/UI/Base/NavigationLevel.h"
#include "Scripts/UI/Overlays/NaviButtonForUINavigation.h"
#include "Scripts/UI/Overlays/SidePanelCover.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(MessageTextBox);

void MessageTextBox::describe(engine::Fields<MessageTextBox>& fields) {
    ENGINE_FIELDS(fields, boxAlign, panel, messageText, yesNoButtonSet, numSelButtonSet, textsData, commonNextButton);
}

void MessageTextBox::onWake() {
    instance = this;
    group = get<engine::CanvasGroup>();
    textsData.loadData();
}

void MessageTextBox::onEnable() { commonNextButton->object().setActive(false); }

// Hands back the shared button without switching it on; the caller does that, as
// openWithNextButton does.
engine::Ref<engine::Button> MessageTextBox::doOpen(MessageTextBoxAlign align, bool /*useCommonNextButton*/) {
    doOpen(align, commonNextButton);
    return commonNextButton;
}

void MessageTextBox::doOpen(MessageTextBoxAlign align, const engine::Ref<TapReciever>& tapReciever) {
    doOpen(align, tapReciever, nullptr);
}

void MessageTextBox::doOpen(MessageTextBoxAlign align, const engine::Ref<engine::Button>& nextButton) {
    doOpen(align, nullptr, nextButton);
}

// The other overloads end here with one of the two receivers null. Both are stored, so opening the
// window again forgets the receiver of the opening before.
void MessageTextBox::doOpen(MessageTextBoxAlign align, const engine::Ref<TapReciever>& tapReciever,
                            const engine::Ref<engine::Button>& nextButton) {
    // The options switch this window off, and it would lie over their buttons: neither could be closed.
    if (GameSystem::checkUIPanelOpened(UIPanelNames::Option)) GameSystem::openUIPanel(UIPanelNames::None);
    setActiveNaviButtons(false);
    _tapReciever = tapReciever;
    _shopNextButton = nextButton;
    // The cover is taken under this window's id, and the D-pad is held at the message level below.
    // doClose has to name the same id and level to release them.
    SidePanelCover::setCover(true, true, instanceId());
    updateBoxAlign(align);
    group->setShown(true);
    // A window that is opened again without a close may still show the answers to an earlier
    // question.
    yesNoButtonSet->setActive(false);
    numSelButtonSet->setActive(false);
    NaviButtonForUINavigation::setNavigationDeactive(NavigationLevel::message);
}

void MessageTextBox::openWithNextButton(MessageTextBoxAlign align) { doOpen(align, true)->object().setActive(true); }

// A claim by another script is left alone while it stands. The script that holds the window may
// claim it again, which renews the remembered entry.
void MessageTextBox::holdFor(engine::Script& talk) {
    if (isHeldByOther(talk)) return;
    heldBy = &talk;
    heldInEntry = talk.entry();
}

bool MessageTextBox::isHeldByOther(const engine::Script& talk) const {
    // A claim stands only while its script is still in the entry in which it was made. When script
    // A moves on to another entry, its claim lapses without a release, and script B may take the
    // window.
    return heldBy && heldBy->entry() == heldInEntry && heldBy != &talk;
}

void MessageTextBox::doClose() {
    // The claim is dropped even when there is no GameSystem, though the rest of the closing is
    // then skipped.
    heldBy = nullptr;
    refuseSecondTap();
    if (!GameSystem::instance) return;
    NaviButtonForUINavigation::removeForceNavigationDiactive(NavigationLevel::message);
    commonNextButton->object().setActive(false);
    SidePanelCover::setCover(false, instanceId());
    group->setShown(false);
    // Ends a message that is still running, so closing the window from outside also finishes a
    // waiting tellWith.
    asyncCancelers.renew();
    _shopNextButton = nullptr;
    setActiveNaviButtons(true);
}

engine::Task<int> MessageTextBox::tell(std::string placeID, std::string messageID,
                                       MessagePlaceholders placeholderTexts) {
    // The strings are moved on because the inner task keeps its own copies.
    return tellWith(commonNextButton, std::move(placeID), std::move(messageID), std::move(placeholderTexts));
}

// The parameters are taken by value because the coroutine goes on after the caller's statement has
// ended, when references to temporaries would dangle.
engine::Task<int> MessageTextBox::tellWith(engine::Ref<engine::Button> nextButton, std::string placeID,
                                           std::string messageID, MessagePlaceholders placeholderTexts) {
    doOpen(MessageTextBoxAlign::top, nextButton);
    nextButton->object().setActive(true);
    // Closing hides the window's own button, which by the time a cancelled message ends may serve the next.
    const engine::Defer hide([&] {
        if (nextButton && nextButton != commonNextButton) nextButton->object().setActive(false);
    });
    // Only a close cancels the message, so that way out needs no second one.
    const int result = co_await textSequence(placeID, messageID, placeholderTexts);
    // When a message runs to its end, the window closes here first, and `hide` switches off a
    // button of the caller's afterwards, as the locals are destroyed.
    doClose();
    co_return result;
}

void MessageTextBox::updateBoxAlign(MessageTextBoxAlign align) {
    constexpr float canvasHeight = 1080;
    boxAlign = align;
    // A panel 300 high gets 1080 - 300 = 780 at the top, and 0 otherwise.
    const float height = align == MessageTextBoxAlign::top ? canvasHeight - panel->size().y : 0;
    panel->setAnchoredPosition({panel->anchoredPosition().x, height});
    // The answers stay beside the question.
    for (const auto& buttonSet : {yesNoButtonSet, numSelButtonSet}) {
        const auto box = buttonSet->get<engine::Box>();
        // Taking the distance without its sign lets the alignment change any number of times: 120
        // and -120 both give 120 for the top and -120 otherwise.
        const float fromMiddle = std::abs(box->anchoredPosition().y);
        box->setAnchoredPosition(
            {box->anchoredPosition().x, align == MessageTextBoxAlign::top ? fromMiddle : -fromMiddle});
    }
}

// Only the alpha changes, so the cover, the D-pad hold and the hidden arrows stay as they are.
void MessageTextBox::setForceInvisibleTextBox(bool isInvisible) { group->setAlpha(isInvisible ? 0 : 1); }

void MessageTextBox::setActiveNaviButtons(bool isActive) {
    if (isActive) {
        // The list is emptied as it is taken, so a second close has no arrows to show. Arrows that
        // have gone, or that outlast their stage, are skipped and forgotten.
        for (const auto& arrow : std::exchange(navibuttons, {}))
            if (arrow && Stage::instance) arrow->setActive(true);
    } else if (Stage::instance) {
        // Added to the list, so that a second open keeps what the first one hid.
        for (const auto& arrow : Stage::instance->object().getAllInChildren<PlayerNaviButton>())
            navibuttons.emplace_back(&arrow->object())->setActive(false);
    }
}

bool MessageTextBox::enableInteractableCommonNextButton(bool interactable) {
    // Returns the state before the change, so that a caller can put it back later; without a
    // button the result is false.
    return commonNextButton && std::exchange(commonNextButton->interactable, interactable);
}

}  // namespace Kelvara::tolvane
