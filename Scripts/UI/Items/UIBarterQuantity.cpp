// How many the player trades: the slider, its two step buttons and the figures that follow them.

#include "Engine/Core/Strings.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/ButtonEx.h"
#include "Scripts/UI/Items/UIBarter.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

constexpr float firstRepeatDelay = 0.48F;
constexpr float repeatInterval = 0.01F;

}  // namespace

// A press can end in an up event or a release event, and both clear the hold flag, because that
// flag is what ends the stepping loop.
void UIBarter::bindQuantityControls() {
    slider->wholeNumbers = true;
    slider->onValueChanged.listen(this, &UIBarter::onChangeSlider);
    const auto bind = [this](ButtonEx& button, void (UIBarter::*onDown)(), void (UIBarter::*onUp)()) {
        button.buttonExDownEvent.listen(this, onDown);
        button.buttonExUpEvent.listen(this, onUp);
        button.buttonExReleaseEvent.listen(this, onUp);
    };
    bind(*countUp, &UIBarter::onCountUpDown, &UIBarter::onCountUpUp);
    bind(*countDown, &UIBarter::onCountDownDown, &UIBarter::onCountDownUp);
}

// The range has to be set before the value, which is read back from it. The figures are refreshed
// by hand at the end because they depend on the trade as well as on the slider, whose value may
// not have changed.
void UIBarter::initQuantity() {
    const int largest = largestQuantity();
    const bool isPossible = largest > 0;
    slider->setRange(isPossible ? 1 : 0, static_cast<float>(largest));
    slider->setValue(slider->minValue());
    slider->interactable = barteringButton->interactable = isPossible;
    onChangeSlider();
}

// Division rounds down to whole trades. Buying with 100 stamps at a rate of 30 and room for 2
// gives min(3, 2) = 2. Bartering 10 items at a rate of 3 with room for 25 gives min(10, 8) = 8.
int UIBarter::largestQuantity() const {
    const bool isPaidInItems = _isBarter || !_isPlayerSelling;
    if (isPaidInItems && !ItemLibrary::find(_toItemID)) return 0;
    const int room = roomForReceived();
    if (isBuying()) return _exchangeRate > 0 ? std::min(_stampCount / _exchangeRate, room) : 0;
    // Each one given brings the rate's worth, and no more may be given than what comes back has room for.
    return _exchangeRate > 0 ? std::min(_fromCount, room / _exchangeRate) : _fromCount;
}

int UIBarter::roomForReceived() const {
    if (!_isBarter && !isBuying()) return PlayerDataSet::stampMax - std::clamp(_stampCount, 0, PlayerDataSet::stampMax);
    int room = 0;
    BelongingDataSet::checkMaxStack(currentPlay().Items, _toItemID, room);
    return room;
}

/// The slider's float may round a very large limit upwards.
int UIBarter::quantity() const { return std::min(engine::saturate(slider->value()), largestQuantity()); }

// Widened to 64 bits before multiplying, since 100,000 at a rate of 30,000 would already overflow
// an int.
int UIBarter::totalFor(int count) const { return engine::saturate(std::int64_t{_exchangeRate} * count); }

// When no trade is possible, the other side still shows the price of one: at a rate of 50 the
// player sees 0 against a 50 in dontEnoughMoneyColor.
void UIBarter::onChangeSlider() {
    const int count = quantity();
    engine::Text& pickedSide = isBuying() ? *toItemCount : *fromItemCount;
    engine::Text& otherSide = isBuying() ? *fromItemCount : *toItemCount;
    pickedSide.setText(engine::groupThousands(count));
    pickedSide.color = nomalMoneyColor;
    otherSide.setText(engine::groupThousands(totalFor(std::max(count, 1))));
    otherSide.color = count > 0 ? nomalMoneyColor : dontEnoughMoneyColor;
}

void UIBarter::step(int by) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    slider->setValue(slider->value() + static_cast<float>(by));
}

void UIBarter::onCountUpDown() {
    isCountUpHold = true;
    stepWhile(&UIBarter::isCountUpHold, &UIBarter::onCountUp).forget();
}

void UIBarter::onCountDownDown() {
    isCountDownHold = true;
    stepWhile(&UIBarter::isCountDownHold, &UIBarter::onCountDown).forget();
}

// A tap gives one step at once; holding on waits firstRepeatDelay, then steps after every
// repeatInterval. Both buttons share the one cancel source, so a new press cancels the pause of
// the loop before it. Without that, pressing again within the first pause would set the flag for
// the old loop too, and two would step together.
engine::Task<> UIBarter::stepWhile(bool UIBarter::* isHeld, void (UIBarter::*onStep)()) {
    const engine::CancelToken replaced = repeat.renew();
    for (float pause = firstRepeatDelay; this->*isHeld; pause = repeatInterval) {
        (this->*onStep)();
        co_await engine::delay(pause, replaced);
    }
}

}  // namespace Kelvara::tolvane
