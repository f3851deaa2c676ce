/*
 * Handles a tap on a fishing spot: it records the visit, looks for a reason why the player cannot
 * fish, and then either shows that message or hands the spot's rod and fish to the fishing screen.
 * Taps are listened for only while the component is enabled.
 */
#include "Scripts/UI/Fishing/Fishing.h"

#include "Scripts/Input/TapReciever.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/Guards.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Fishing/UIFishing.h"
#include "Scripts/UI/Menus/UIMapView.h"
#include "Scripts/Utils/Lists.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(Fishing);

namespace {

constexpr float leastEgo = 10;
constexpr float leastGasPercent = 15;

}  // namespace

void Fishing::describe(engine::Fields<Fishing>& fields) { ENGINE_FIELDS(fields, fishingPlaceID, rod, fishJsons); }

void Fishing::onEnable() {
    if (rod) rod->setActive(false);
    get<TapReciever>()->m_onPointerUpAsMe.listen(this, &Fishing::onTap);
}

void Fishing::onDisable() { get<TapReciever>()->m_onPointerUpAsMe.clear(); }

void Fishing::onTap() {
    if (!GameSystem::instance) return;
    // Comes before the check, so a spot counts as used even if the player is turned away.
    recordUse();
    if (const char* obstacle = findObstacle()) {
        doMessageTextBox(messageTextPlaceID, obstacle).forget();
    } else if (const auto& screen = UIFishing::instance) {
        screen->rod = rod;
        // The tables are read again at each tap that gets this far, and the screen has its rod and
        // fish before it opens.
        screen->fishAry = FishingFishDataSet::loadFishingFishList(fishJsons);
        screen->doOpen();
    }
}

void Fishing::recordUse() const {
    if (fishingPlaceID.empty() || !addOnce(currentPlay().fishingUsed, fishingPlaceID)) return;
    if (UIMapView::instance) UIMapView::instance->onUseFishing(fishingPlaceID);
}

bool Fishing::checkFishingpole() { return BelongingDataSet::getItemCount(currentPlay().Items, fishingpoleItemID) > 0; }

const char* Fishing::findObstacle() {
    const PlayDataSet& play = currentPlay();
    // The first failed check decides the message, so a missing pole hides low ego or gas. Exactly
    // 10 ego or 15 percent gas is enough.
    if (!checkFishingpole()) return noPoleMessageTextID;
    if (play.ego.value < leastEgo) return noegoMessageTextID;
    if (play.mathGasPercent() < leastGasPercent) return nogasMessageTextID;
    return nullptr;
}

// The strings are taken by value because the caller does not wait: the coroutine needs its own
// copies after `onTap` has returned.
engine::Task<> Fishing::doMessageTextBox(std::string placeID, std::string messageID) {
    if (!MessageTextBox::instance) co_return;
    // Lives in the coroutine across the wait, so it is released only when the message is done.
    const CoverRequest cover(instanceId());
    co_await MessageTextBox::instance->tell(placeID, messageID);
}

}  // namespace Kelvara::tolvane
