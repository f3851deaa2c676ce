// How the message window waits for the player.

#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/TapReciever.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

// Must stay in lower case, since names are lowered before they are compared with it.
constexpr std::string_view numberPrefix = "numbutton";
/// A press this soon after the tap that turned a page is the second half of a double tap.
constexpr float doubleTapSeconds = 0.4F;

/// The k of a button named "numbutton<k>".
std::optional<int> numberOf(std::string_view name) {
    // The prefix is matched without regard to case, so "NumButton3" gives 3, while "nobutton"
    // gives no number.
    return engine::toLower(name).starts_with(numberPrefix) ? engine::parseInt(name.substr(numberPrefix.size()))
                                                           : std::nullopt;
}

/// The number that a pressed button stands for: whatever follows the length of "numbutton" in its name, if that is a
/// number, and 0 for "nobutton".
int answerOf(std::string_view name) {
    // The length check keeps substr from throwing on a name shorter than the prefix. "numbutton12"
    // answers 12.
    if (engine::toLower(name) == "nobutton" || name.size() < numberPrefix.size()) return 0;
    return engine::parseInt(name.substr(numberPrefix.size())).value_or(0);
}

}  // namespace

// With a count of 3, buttons 1 to 3 are shown and higher ones hidden. Children without a number,
// such as "nobutton", keep the state they had, and so do all children when the set is switched
// off.
void MessageTextBox::setNumSelButtons(const engine::Ref<engine::Object>& buttons, bool isEnable, int numCount) {
    buttons->setActive(isEnable);
    if (!isEnable) return;
    for (const auto& button : buttons->children())
        if (const auto number = numberOf(button->name)) button->setActive(*number <= numCount);
}

engine::Task<bool> MessageTextBox::waitNext() {
    const bool wasInteractable = enableInteractableCommonNextButton(true);
    // Puts the button back as it was on every way out, including a wait that is cancelled.
    const engine::Defer restore([&] { enableInteractableCommonNextButton(wasInteractable); });
    const int result = co_await (_tapReciever ? waitButtons() : waitShopNextButton());
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    if (result != noAdvanceSource) turnedAt = engine::Time::now();
    co_return result != noAdvanceSource;
}

void MessageTextBox::refuseSecondTap() const {
    // For a page turned at 10.0 and a call at 10.1, presses are refused for the remaining 0.3
    // seconds. Before any turn the time is minus infinity, so nothing is refused.
    const double left = turnedAt + doubleTapSeconds - engine::Time::now();
    if (left > 0) engine::input().refusePressesFor(static_cast<float>(left));
}

engine::Task<int> MessageTextBox::waitButtons() {
    if (!_tapReciever) co_return noAdvanceSource;
    isWaitingForTap = true;
    // The flag is also what awaitedTapReciever goes by, so it has to be cleared when the wait is
    // cancelled too, or the receiver would still be reported as awaited.
    const engine::Defer stopWaiting([this] { isWaitingForTap = false; });
    const auto listening = _tapReciever->m_onPointerUpAsMe.subscribe(this, [this] { isWaitingForTap = false; });
    co_await engine::waitUntil([this] { return !isWaitingForTap; }, asyncCancelers.token());
    co_return 1;
}

engine::Task<int> MessageTextBox::waitShopNextButton() {
    if (!_shopNextButton) co_return noAdvanceSource;
    // Declared before the subscription that writes to it, so it outlives the listener.
    bool isClicked = false;
    const auto listening = _shopNextButton->onClick.subscribe(this, [&] { isClicked = true; });
    co_await engine::waitUntil([&] { return isClicked; }, asyncCancelers.token());
    co_return 1;
}

// The result is an index into the list as passed. An empty list can only end by cancellation, as
// nothing could be pressed.
engine::Task<int> MessageTextBox::waitButtons(Buttons buttons) {
    std::optional<int> pressed;
    std::vector<engine::Subscription> listening;
    // value_or keeps the first press: if button 2 and then button 0 are clicked before the
    // coroutine resumes, the answer stays 2.
    for (int i = 0; i < std::ssize(buttons); ++i)
        listening.push_back(buttons[i]->onClick.subscribe(this, [&pressed, i] { pressed = pressed.value_or(i); }));
    co_await engine::waitUntil([&] { return pressed.has_value(); }, asyncCancelers.token());
    turnedAt = engine::Time::now();  // An answer that ends the talk is a tap that closes it, as a turn of the page is.
    InputController::changeBlockClickOrSubmit(false);
    co_return *pressed;
}

// The next button is disabled during the choice, so that a press on it cannot count as turning the
// page.
engine::Task<std::string> MessageTextBox::choose(engine::Ref<engine::Object> buttonSet) {
    GameSystem::instance->setForceChaildWindow(group, true);
    const bool wasInteractable = enableInteractableCommonNextButton(false);
    const engine::Defer restore([&] {
        enableInteractableCommonNextButton(wasInteractable);
        // The game system is checked again here because it may have gone while the choice was
        // waiting.
        if (GameSystem::instance) GameSystem::instance->setForceChaildWindow(group, false);
        InputController::changeBlockClickOrSubmit(false);
    });
    const Buttons buttons = buttonSet->getAllInChildren<engine::Button>();
    const int index = co_await waitButtons(buttons);
    co_return buttons[index]->object().name;
}

// Any name that does not start with "yes" counts as no. The set is activated here but not hidden
// again; ask does that, and another caller has to do it too.
engine::Task<int> MessageTextBox::getYesNo() {
    yesNoButtonSet->setActive(true);
    const bool isYes = engine::toLower(co_await choose(yesNoButtonSet)).starts_with("yes");
    SoundLibrary::doPlay(isYes ? SoundLibrary::btn_ok : SoundLibrary::btn_cancel);
    co_return isYes ? 1 : 0;
}

// Does not show the buttons itself: setNumSelButtons must have been called first, as ask does.
engine::Task<int> MessageTextBox::getNumSel() { co_return answerOf(co_await choose(numSelButtonSet)); }

}  // namespace Kelvara::tolvane
