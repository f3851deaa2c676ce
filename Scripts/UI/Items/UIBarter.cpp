#include "Scripts/UI/Items/UIBarter.h"

#include "Engine/Core/Strings.h"
#include "Engine/Script/Variables.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/ButtonEx.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Items/Inventory.h"
#include "Scripts/UI/Items/ShowItem.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

constexpr float firstRepeatDelay = 0.48F;
constexpr float repeatInterval = 0.01F;
constexpr int lastChapter = 11;
constexpr auto atTop = MessageTextBox::MessageTextBoxAlign::top;

bool namesAText(const std::string& placeID, const std::string& messageID) {
    return !placeID.empty() && !messageID.empty();
}

void showSide(int itemID, engine::Image& icon, UITextChangeByLanguage& name) {
    const ItemDataSet* item = ItemLibrary::find(itemID);
    showItem(item ? *item : ItemDataSet(), icon, name);
}

}  // namespace

ENGINE_COMPONENT(UIBarter);

void UIBarter::describe(engine::Fields<UIBarter>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, fromIcon, fromItemName, fromItemCount, toIcon, toItemName, toItemCount);
    ENGINE_FIELDS(fields, nomalMoneyColor, dontEnoughMoneyColor, slider, countUp, countDown);
    ENGINE_FIELDS(fields, explanationButton, barteringButton, closeButton, explanationNextButton);
}

void UIBarter::onWake() {
    slider->wholeNumbers = true;
    slider->onValueChanged.listen(this, &UIBarter::onChangeSlider);
    repeatWhileHeld(*countUp, +1);
    repeatWhileHeld(*countDown, -1);
    explanationButton->onClick.listen(this, &UIBarter::onExplanationButton);
    barteringButton->onClick.listen(this, &UIBarter::onBartering);
    closeButton->onClick.listen(this, &UIBarter::onCloseButton);
}

void UIBarter::onEnable() {
    instance = this;
    explanationNextButton->object().setActive(false);
}

void UIBarter::open(const ShopItemList& shopItems, int itemID) {
    trade = Trade::of(shopItems, itemID);
    init();
    openFrame(NavigationLevel::trade);
    coverWhileOpen();
}

void UIBarter::close() {
    hold.cancel();
    closeFrame();
    InputController::changeBlockClickOrSubmit(false);
}

void UIBarter::showFrame(bool isShown) {
    UIPanelBase::showFrame(isShown);
    if (GameSystem::instance) GameSystem::instance->setForceChaildWindow(group(), isShown);
}

void UIBarter::onCloseButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    close();
}

void UIBarter::onGamePadNo() {
    if (isReachable(closeButton)) close();
}

void UIBarter::init() {
    showSide(trade.row.fromItemID, *fromIcon, *fromItemName);
    showSide(trade.row.toItemID, *toIcon, *toItemName);
    largestQuantity = trade.largestQuantity(GameSystem::instance->playData);
    const bool isPossible = largestQuantity > 0;
    slider->setRange(isPossible ? 1 : 0, static_cast<float>(largestQuantity));
    slider->setValue(slider->minValue());
    slider->interactable = barteringButton->interactable = isPossible;
    onChangeSlider();
    explanationButton->object().setActive(
        namesAText(trade.row.explanationMessagePlaceID, trade.row.explanationMessageID));
}

int UIBarter::quantity() const { return std::min(engine::saturate(slider->value()), largestQuantity); }

void UIBarter::onChangeSlider() {
    const bool isBuying = trade.kind == Trade::Kind::buy;
    engine::Text& pickedSide = isBuying ? *toItemCount : *fromItemCount;
    engine::Text& otherSide = isBuying ? *fromItemCount : *toItemCount;
    pickedSide.setText(engine::groupThousands(quantity()));
    pickedSide.color = nomalMoneyColor;
    otherSide.setText(engine::groupThousands(trade.total(std::max(quantity(), 1))));
    otherSide.color = quantity() > 0 ? nomalMoneyColor : dontEnoughMoneyColor;
}

void UIBarter::repeatWhileHeld(ButtonEx& button, int by) {
    button.buttonExDownEvent.listen(this, [this, by] { stepUntilReleased(by).forget(); });
    button.buttonExUpEvent.listen(this, [this] { hold.cancel(); });
    button.buttonExReleaseEvent.listen(this, [this] { hold.cancel(); });
}

engine::Task<> UIBarter::stepUntilReleased(int by) {
    const engine::CancelToken released = hold.renew();
    for (float pause = firstRepeatDelay;; pause = repeatInterval) {
        step(by);
        co_await engine::delay(pause, released);
    }
}

void UIBarter::step(int by) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    slider->setValue(slider->value() + static_cast<float>(by));
}

void UIBarter::onExplanationButton() {
    InputController::changeBlockClickOrSubmit(false);
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    setTextSequence(trade.row.explanationMessagePlaceID, trade.row.explanationMessageID).forget();
}

engine::Task<> UIBarter::setTextSequence(std::string messagePlaceID, std::string messageID) {
    explanationNextButton->object().setActive(true);
    const engine::Defer hide([button = explanationNextButton] {
        if (button) button->object().setActive(false);
    });
    MessageTextBox::instance->doOpen(atTop, explanationNextButton);
    co_await MessageTextBox::instance->textSequence(std::move(messagePlaceID), std::move(messageID), {});
    MessageTextBox::instance->doClose();
}

void UIBarter::onBartering() {
    SoundLibrary::doPlay(SoundLibrary::payment);
    trade.make(quantity());
    if (namesAText(trade.row.afterTradingMessagePlaceID, trade.row.afterTradingMessageID))
        MessageTextBox::instance->tell(atTop, trade.row.afterTradingMessagePlaceID, trade.row.afterTradingMessageID)
            .forget();
    rememberForYome();
    if (Inventory::instance) Inventory::instance->updateItems();
    close();
}

/// She remarks on the trade later, provided that she lives at the depot by now or the story is over.
void UIBarter::rememberForYome() const {
    const ShopItemDataSet& row = trade.row;
    if (!namesAText(row.afterTradingYomeMessagePlaceID, row.afterTradingYomeMessageID)) return;
    PlayDataSet& play = GameSystem::instance->playData;
    const int value = engine::globals().get<int>("Chapter") == lastChapter ? 1 : play.loadScriptVal("home|yome", 0);
    play.saveScriptVal(row.afterTradingYomeMessagePlaceID + "|" + row.afterTradingYomeMessageID, value);
}

}  // namespace Kelvara::tolvane
