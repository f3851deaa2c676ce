// The trap screen's questions, and the haul.

#include "Scripts/UI/Fishing/UIBindou.h"

#include <algorithm>

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Items/Inventory.h"
#include "Scripts/UI/Menus/UIMapView.h"
#include "Scripts/UI/Widgets/ScrollSnapSelector.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/Lists.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

// Carries a tapped trap place through its questions, as a chain of coroutines. The entry in the
// play data's bindous under the place's id decides the branch: without one the player is asked to
// set a trap and the panel opens, with one the player is asked to haul it, and then to set
// another. Hauling works out the catch, moves it and the trap into the bag, saves, and only then
// plays the sound and shows the result. As a place goes with its stage, it is tested again after
// each wait before it is used.
ENGINE_COMPONENT(UIBindou);

void UIBindou::describe(engine::Fields<UIBindou>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, itemListTitleMessagePlaceID, itemListTitleMessageID, newBindouSetConfirmMessagePlaceID,
                  newBindouSetConfirmMessageID, bindouUpConfirmMessagePlaceID, bindouUpConfirmMessageID,
                  bindouUpNoRoomMessagePlaceID, bindouUpNoRoomMessageID);
    ENGINE_FIELDS(fields, bindouSelector, bindouSelectUpButton, bindouSelectDownButton, bindouNothing,
                  bindouSelectTemplate);
    ENGINE_FIELDS(fields, groundBeitSelector, groundBeitSelectUpButton, groundBeitSelectDownButton, groundBeitNothing,
                  groundBeitSelectTemplate);
    ENGINE_FIELDS(fields, bindouSetPanel, setButton, cancelButton, sePrefab, bindouSetSE, bindouUpSE);
}

void UIBindou::onEnable() {
    instance = this;
    // These three stay hidden: the two templates serve as models that the listed rows are made
    // from, and the nothing entry is shown when the panel finds no trap to list.
    for (const auto& entry : {bindouNothing, bindouSelectTemplate, groundBeitSelectTemplate}) entry->setActive(false);
    setButton->onClick.listen(this, &UIBindou::doSetBindou);
    cancelButton->onClick.listen(this, &UIBindou::onCancel);
    bindouSelectUpButton->onClick.listen(this, &UIBindou::onBindouSelectUpButton);
    bindouSelectDownButton->onClick.listen(this, &UIBindou::onBindouSelectDownButton);
    groundBeitSelectUpButton->onClick.listen(this, &UIBindou::onGroundBeitSelectUpButton);
    groundBeitSelectDownButton->onClick.listen(this, &UIBindou::onGroundBeitSelectDownButton);
}

void UIBindou::onDisable() {
    instance = nullptr;
    for (const auto& button : {setButton, cancelButton, bindouSelectUpButton, bindouSelectDownButton,
                               groundBeitSelectUpButton, groundBeitSelectDownButton})
        button->onClick.clear();
    for (const auto& selector : {bindouSelector, groundBeitSelector}) selector->m_onChangeIndexEvent.clear();
}

// A trap's position in bindouItemIDs is its size, so that table must keep the order of the enum.
// The id 198389680 stands at index 2 and gives the size whose value is 2; an id not in the table
// gives S.
BindouSize UIBindou::bindouIDToBindouSize(int itemID) {
    const auto found = std::ranges::find(bindouItemIDs, itemID);
    return found == bindouItemIDs.end() ? BindouSize::S : static_cast<BindouSize>(found - bindouItemIDs.begin());
}

int UIBindou::bindouSizeToBindouID(BindouSize size) {
    // A negative size turns into a huge index here, so the one comparison sends values off either
    // end to the first trap.
    const auto index = static_cast<std::size_t>(size);
    return index < bindouItemIDs.size() ? bindouItemIDs[index] : bindouItemIDs.front();
}

void UIBindou::onBindouTap(const Place& place) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    if (!GameSystem::instance) return;
    PlayDataSet& play = currentPlay();
    // The place is recorded as used even when there is no map view, because addOnce stands first
    // in the condition.
    if (addOnce(play.bindouUsed, place->bindouID) && UIMapView::instance)
        UIMapView::instance->onUseBindou(place->bindouID);
    (play.bindous.contains(place->bindouID) ? bindouUpConfirm(place) : bindouSetConfirm(place)).forget();
}

// The texts are taken by value, since the coroutine's frame has to keep them while the message box
// waits for an answer.
engine::Task<bool> UIBindou::ask(std::string placeID, std::string messageID, MessagePlaceholders placeholderTexts) {
    // Holds the cover until the coroutine's scope ends, so it must be a named local; a temporary
    // would let go of it before the question is shown.
    const CoverRequest cover(instanceId());
    const int answer = co_await MessageTextBox::instance->tell(placeID, messageID, std::move(placeholderTexts));
    co_return answer == 1;
}

engine::Task<> UIBindou::bindouSetConfirm(Place place) {
    const bool isAgreed = co_await ask(newBindouSetConfirmMessagePlaceID, newBindouSetConfirmMessageID);
    // The stage may have been left while the question stood, which empties the reference.
    if (isAgreed && place) open(place);
}

engine::Task<> UIBindou::bindouUpConfirm(Place place) {
    const bool isAgreed = co_await ask(bindouUpConfirmMessagePlaceID, bindouUpConfirmMessageID);
    if (!isAgreed || !place) co_return;
    // A trap that is down is still the player's: rather than lose it to a full stack, it stays down, catch and all.
    const int trapID = setTrapID(place->bindouID);
    // Must be asked before bindouUp, which adds the trap to the bag and erases its entry without
    // testing for room.
    if (int room = 0; BelongingDataSet::checkMaxStack(currentPlay().Items, trapID, room)) {
        const auto name = MessageBoxPlaceholderTextDataSet::ofTexts(0, ItemLibrary::itemLib.at(trapID).names);
        co_await ask(bindouUpNoRoomMessagePlaceID, bindouUpNoRoomMessageID, {name});
        co_return;
    }
    co_await bindouUp(place);
    // The bag's window was open in the meantime, so the place is tested once more. The new
    // question runs as a task of its own, and this one ends.
    if (place) bindouSetConfirm(place).forget();
}

engine::Task<> UIBindou::bindouUp(Place place) {
    const CoverRequest cover(instanceId());
    bindouSetPanel->setShown(false);
    showFrame(true);
    // The catch has to be worked out before stow, which erases the entry that doCollect reads.
    const ItemListDataSet haul{{itemListTitleMessagePlaceID, itemListTitleMessageID}, doCollect(*place)};
    stow(place->bindouID, haul.items);
    // Saved before the sound and the window, so that leaving during either costs the player
    // nothing: the haul is already in the bag.
    GateKeeper::saveNow();

    co_await CommonHelper::audioPlayAndDestroy(sePrefab, bindouUpSE);
    showFrame(false);
    if (Inventory::instance) Inventory::instance->open(haul, true);
    // A bag window that has gone counts as closed; otherwise the wait would read through an empty
    // reference.
    co_await engine::waitUntil([] { return !Inventory::instance || !Inventory::instance->isOpen; });
}

BindouCatch UIBindou::doCollect(BondouDataSet& place) {
    PlayDataSet& play = currentPlay();
    // Brings the clock up to now before the catch is reckoned. The trap's startTime was taken from
    // the same clock in doSetBindou.
    play.updatePlayTime();
    return BindouTargetListSet::createList(place, play.bindous.at(place.bindouID), play.playTime);
}

int UIBindou::setTrapID(const std::string& placeID) {
    // The place must have a trap down, as at() throws when the entry is missing.
    return bindouSizeToBindouID(currentPlay().bindous.at(placeID).bindouSize);
}

void UIBindou::stow(const std::string& placeID, const BindouCatch& caught) {
    PlayDataSet& play = currentPlay();
    for (const auto& [id, count] : caught) BelongingDataSet::addItem(play.Items, {id, count});
    // setTrapID looks up the entry at the place, so the trap goes back into the bag before the
    // erase.
    BelongingDataSet::addItem(play.Items, {setTrapID(placeID), 1});
    play.bindous.erase(placeID);
}

}  // namespace Kelvara::tolvane
