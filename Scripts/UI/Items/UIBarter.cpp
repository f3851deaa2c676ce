/*
 * Runs the trade window that opens over the bag for one offer. `open` copies the offer into
 * members, `init` shows both sides and the quantity, and `onBartering` carries the trade out
 * through `exchange`. Messages run as coroutines that nobody waits for, so the window can close
 * while one is still being told. Afterwards the bag is rebuilt, as its counts and blocked rows may
 * have changed.
 */
#include "Scripts/UI/Items/UIBarter.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/Items/ShopItemList.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/ButtonEx.h"
#include "Scripts/UI/Base/UITextChangeByLanguage.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Items/Inventory.h"
#include "Scripts/UI/Items/ShowItem.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

constexpr int lastChapter = 11;

bool namesAText(const std::string& placeID, const std::string& messageID) {
    return !placeID.empty() && !messageID.empty();
}

void showSide(int itemID, engine::Image& icon, UITextChangeByLanguage& name) {
    const ItemDataSet* item = ItemLibrary::find(itemID);
    // An ID that the library does not know is shown as a default item instead of dereferencing
    // null.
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
    bindQuantityControls();
    explanationButton->onClick.listen(this, &UIBarter::onExplanationButton);
    barteringButton->onClick.listen(this, &UIBarter::onBartering);
    closeButton->onClick.listen(this, &UIBarter::onCloseButton);
}

void UIBarter::onEnable() {
    instance = this;
    // Stays off until an explanation is told, when `setTextSequence` hands it to the message box.
    explanationNextButton->object().setActive(false);
}

// `itemID` must be among the offers. The values are copied because the bag may replace its list
// while this window is still using them.
void UIBarter::open(const ShopItemList& shopItems, int itemID) {
    const PlayDataSet& play = currentPlay();
    const ShopItemDataSet& row = shopItems.offers().at(itemID);
    _isBarter = shopItems.isBarter;
    _isPlayerSelling = shopItems.isPlayerSelling;
    _stampCount = play.stamp;
    _fromItemID = row.fromItemID;
    // What the player can give: stamps when buying, otherwise the number held of the item.
    _fromCount = isBuying() ? _stampCount : BelongingDataSet::getItemCount(play.Items, itemID);
    _toItemID = row.toItemID;
    _exchangeRate = row.exchangeRate;
    _explanationMessagePlaceID = row.explanationMessagePlaceID;
    _explanationMessageID = row.explanationMessageID;
    _afterTradingMessagePlaceID = row.afterTradingMessagePlaceID;
    _afterTradingMessageID = row.afterTradingMessageID;
    _afterTradingYomeMessagePlaceID = row.afterTradingYomeMessagePlaceID;
    _afterTradingYomeMessageID = row.afterTradingYomeMessageID;

    init();
    openFrame(NavigationLevel::trade);
    coverWhileOpen();
}

void UIBarter::close() {
    // Ends a running `repeat`, so that it does not outlast the window.
    repeat.cancel();
    closeFrame();
    InputController::changeBlockClickOrSubmit(false);
}

void UIBarter::showFrame(bool isShown) {
    UIPanelBase::showFrame(isShown);
    // The game is told of showing and hiding alike; the check covers a frame that changes while
    // there is no `GameSystem`.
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
    showSide(_fromItemID, *fromIcon, *fromItemName);
    showSide(_toItemID, *toIcon, *toItemName);
    initQuantity();
    // `onExplanationButton` does not check the IDs itself, so the button must be hidden when
    // either is empty.
    explanationButton->object().setActive(namesAText(_explanationMessagePlaceID, _explanationMessageID));
}

void UIBarter::onExplanationButton() {
    InputController::changeBlockClickOrSubmit(false);
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    setTextSequence(_explanationMessagePlaceID, _explanationMessageID).forget();
}

// The strings are taken by value, so they remain valid in the coroutine whatever happens to the
// members meanwhile.
engine::Task<> UIBarter::setTextSequence(std::string messagePlaceID, std::string messageID) {
    co_await MessageTextBox::instance->tellWith(explanationNextButton, std::move(messagePlaceID), std::move(messageID));
}

void UIBarter::onBartering() {
    SoundLibrary::doPlay(SoundLibrary::payment);
    // The exchange comes before the bag's rebuild, which would otherwise show the old counts, and
    // the window closes last.
    exchange(quantity());
    if (namesAText(_afterTradingMessagePlaceID, _afterTradingMessageID))
        afterTradingTextSequence(_afterTradingMessagePlaceID, _afterTradingMessageID).forget();
    rememberForYome();
    if (Inventory::instance) Inventory::instance->updateItems();
    close();
}

// `count` is always on the item's side. Buying takes `totalFor(count)` stamps and gives `count`
// items; selling and bartering take `count` items and give `totalFor(count)` in stamps or in the
// other item.
void UIBarter::exchange(int count) const {
    Belongings& items = currentPlay().Items;
    if (isBuying()) {
        GameSystem::instance->stampPay(totalFor(count));
        BelongingDataSet::addItem(items, {_toItemID, count});
        return;
    }
    BelongingDataSet::subItem(items, {_fromItemID, count});
    if (_isBarter)
        BelongingDataSet::addItem(items, {_toItemID, totalFor(count)});
    else
        GameSystem::instance->stampAdd(totalFor(count));
}

engine::Task<> UIBarter::afterTradingTextSequence(std::string messagePlaceID, std::string messageID) {
    co_await MessageTextBox::instance->tell(std::move(messagePlaceID), std::move(messageID));
}

/// She remarks on the trade later, provided that she lives at the depot by now or the story is over.
void UIBarter::rememberForYome() const {
    if (!namesAText(_afterTradingYomeMessagePlaceID, _afterTradingYomeMessageID)) return;
    PlayDataSet& play = currentPlay();
    // In the last chapter the value is 1. Before that it is whatever is stored under
    // `yomeHomeSaveKey`, or 0 if nothing is; the 0 is saved as well, replacing any earlier value
    // for this message.
    const int value = Globals::chapter.get() == lastChapter ? 1 : play.loadScriptVal(PlayerDataSet::yomeHomeSaveKey, 0);
    play.saveScriptVal(PlayDataSet::variableKey(_afterTradingYomeMessagePlaceID, _afterTradingYomeMessageID), value);
}

}  // namespace Kelvara::tolvane
