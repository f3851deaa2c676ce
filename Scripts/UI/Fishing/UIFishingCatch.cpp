// The end of a cast: what is said, won and lost.

#include <algorithm>

#include "Engine/Core/Failure.h"
#include "Engine/Core/Random.h"
#include "Engine/Script/Script.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Input/InputController.h"
#include "Scripts/Input/Rumbles.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Fishing/FishingDraggableLever.h"
#include "Scripts/UI/Fishing/FishingItemIDs.h"
#include "Scripts/UI/Fishing/UIFishing.h"
#include "Scripts/UI/Items/UIItemInfo.h"

namespace Kelvara::tolvane {

namespace {

// This chance is rolled separately for each risk. After an escape, 0.3 of casts cost hook and bait
// together. The other 0.7 go on to riskBait, which rolls again, so 0.7 * 0.3 = 0.21 cost the bait
// alone and 0.49 cost nothing.
constexpr float lossChance = 0.3F;

bool isUnlucky() { return engine::Random::value() < lossChance; }

engine::Task<int> say(const char* messageID) {
    return MessageTextBox::instance->textSequence(UIFishing::messagePlaceID, messageID, {});
}

engine::Task<int> sayOf(const char* messageID, int itemID) {
    const auto name = MessageBoxPlaceholderTextDataSet::ofTexts(0, ItemLibrary::itemLib.at(itemID).names);
    return MessageTextBox::instance->textSequence(UIFishing::messagePlaceID, messageID, {name});
}

}  // namespace

// Awaited by the fight's main loop once judgeFight gives a result. It tells the outcome, then
// either returns to the selection panel or leaves for another stage.
engine::Task<> UIFishing::endFishing(FishingEndStatus status) {
    // Cleared before the first wait, because the fight's loops run while it is set. Left on, they
    // would go on changing the tension behind the messages.
    isFishing = false;
    leverDraggable->isAutoCenter = true;
    if (status == FishingEndStatus::Barashi) InputController::gamepadVibration(rumbles::fishLost);
    if (status == FishingEndStatus::Complete) {
        InputController::gamepadVibration(rumbles::fishLanded);
        co_await playSE(completeSE);
    }

    MessageTextBox::instance->openWithNextButton(MessageTextBox::MessageTextBoxAlign::top);
    bool isStaying = true;
    if (status == FishingEndStatus::Complete)
        isStaying = co_await landFish();
    else
        co_await tellOfEscape(status);

    if (isStaying) GateKeeper::saveNow();  // Otherwise the stage swap saves.
    MessageTextBox::instance->doClose();
    TentionArrowToHomePosition();
    if (isStaying) {
        repeatOpenSelectPanel();
    } else {
        // landFish returns false only after a talk has filled in the stage name, so the name is
        // not empty here.
        GameSystem::moveStage(specialStageName, specialEnterExitIndex);
        doClose();
    }
}

// With no target fish there is one message and no loss. A NoneTarget ending also stops before the
// rolls, so tackle is at risk only once a fish was really on the line.
engine::Task<> UIFishing::tellOfEscape(FishingEndStatus status) {
    playSE(escapeSE).forget();
    if (!_targetFishDataSet) {
        co_await say(nohitMessageID);
        co_return;
    }
    co_await say(_targetFishDataSet->checkStage() ? escapedMessageID : noStageMessageID);
    if (status == FishingEndStatus::NoneTarget) co_return;

    // One roll takes both pieces. riskBait sits in the other branch, so a single escape can't take
    // two baits.
    if (isUnlucky()) {
        co_await say(lostHookMessageID);
        BelongingDataSet::subItem(currentPlay().Items, {_selectedHook->id, 1});
        BelongingDataSet::subItem(currentPlay().Items, {_selectedBait->id, 1});
    } else {
        co_await riskBait();
    }
}

// Returns true to stay at this fishing spot, or false when the talk has named a stage to move to.
engine::Task<bool> UIFishing::landFish() {
    const ItemDataSet fish = ItemLibrary::itemLib.at(_targetFishDataSet->itemID);
    const int index = getSpecialFishIndex();
    // An index of -1 means an ordinary fish. It gets a blank record, whose empty event ID turns
    // the talk off.
    const auto special = index < 0 ? FishingSpecialFishDataSet{} : specialFishies[static_cast<std::size_t>(index)];
    const bool talks = !special.playMakerEventID.empty();

    // Kept in a variable because the same answer decides below whether there is an info panel to
    // close.
    const bool isShown = UIItemInfo::instance && !(fish.infoImage.empty() && fish.infoPrefab.empty());
    if (isShown) {
        UIItemInfo::instance->open(fish).forget();
        playSE(frogSoundOf(fish)).forget();
    }
    if (talks)
        co_await talkToSpecialFish(special.playMakerEventID);
    else
        co_await sayOf(caughtMessageID, fish.id);
    if (isShown) UIItemInfo::instance->close();
    // The name is cleared only when a talk begins, so it may be left over from an earlier one.
    // Testing talks first keeps an ordinary catch from acting on it. Leaving here skips the fish,
    // the extra item and the bait roll.
    if (talks && !specialStageName.empty()) co_return false;

    // An ordinary fish goes into the bag every time, a special one only if its record says so.
    if (!talks || special.isAddTool) BelongingDataSet::addItem(currentPlay().Items, {fish.id, 1});
    co_await bringUpExtraItem();
    co_await riskBait();
    co_return true;
}

// The answer is reset before the event is sent. A flag still set from the last talk would end the
// wait at once, and resetting after the send could wipe out an immediate answer.
engine::Task<> UIFishing::talkToSpecialFish(std::string event) {
    specialStageName.clear();
    specialEnterExitIndex = 0;
    isCallback_SpecialTalk = false;
    object().getInChildren<engine::Script>()->send(event);
    co_await engine::waitUntil([this] { return isCallback_SpecialTalk; });
}

// The answer that talkToSpecialFish waits for. An empty stage name means that the player stays
// here.
void UIFishing::onFinishSpecialTalk(std::string stageName, int enterExitIndex) {
    specialStageName = std::move(stageName);
    specialEnterExitIndex = enterExitIndex;
    isCallback_SpecialTalk = true;
}

// A roll of 0 or less means that nothing extra came up.
engine::Task<> UIFishing::bringUpExtraItem() {
    const int itemID = _targetFishDataSet->rollDropItem();
    if (itemID <= 0) co_return;
    co_await sayOf(foundItemMessaveID, itemID);
    BelongingDataSet::addItem(currentPlay().Items, {itemID, 1});
}

engine::Task<> UIFishing::riskBait() {
    if (!isUnlucky()) co_return;
    co_await say(lostBaitMessageID);
    BelongingDataSet::subItem(currentPlay().Items, {_selectedBait->id, 1});
}

// Gives the first match if an item is listed twice, and -1 if it isn't listed.
int UIFishing::getSpecialFishIndex() const {
    const auto found =
        std::ranges::find(specialFishies, _targetFishDataSet->itemID, &FishingSpecialFishDataSet::itemID);
    return found == specialFishies.end() ? -1 : static_cast<int>(found - specialFishies.begin());
}

// The named frogs are tested before the size, so their own sounds win whatever size they have. A
// fish with none of the three sizes gets an empty clip.
engine::Clip UIFishing::frogSoundOf(const ItemDataSet& fish) const {
    if (fish.id == porterFrogID || fish.id == goldFrogID) return frogWangshuiSE;
    if (fish.id == dreamerFrogID) return frogInaneSE;
    switch (fish.frogSize) {
        case FrogSize::Small: return frogSmallSE;
        case FrogSize::Middle: return frogMiddleSE;
        case FrogSize::Big: return frogBigSE;
        default: return {};
    }
}

}  // namespace Kelvara::tolvane
