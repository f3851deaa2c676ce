#include "Scripts/UI/Fishing/Fishing.h"

#include <algorithm>

#include "Scripts/Input/TapReciever.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Base/Guards.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Fishing/UIFishing.h"
#include "Scripts/UI/Menus/UIMapView.h"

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
    recordUse();
    if (const char* obstacle = findObstacle()) {
        doMessageTextBox(messageTextPlaceID, obstacle).forget();
    } else if (const auto& screen = UIFishing::instance) {
        screen->rod = rod;
        screen->fishAry = FishingFishDataSet::loadFishingFishList(fishJsons);
        screen->doOpen();
    }
}

void Fishing::recordUse() const {
    std::vector<std::string>& used = GameSystem::instance->playData.fishingUsed;
    if (fishingPlaceID.empty() || std::ranges::count(used, fishingPlaceID) > 0) return;
    used.push_back(fishingPlaceID);
    if (UIMapView::instance) UIMapView::instance->onUseFishing(fishingPlaceID);
}

bool Fishing::checkFishingpole() {
    return BelongingDataSet::getItemCount(GameSystem::instance->playData.Items, fishingpoleItemID) > 0;
}

const char* Fishing::findObstacle() {
    const PlayDataSet& play = GameSystem::instance->playData;
    if (!checkFishingpole()) return noPoleMessageTextID;
    if (play.ego.value < leastEgo) return noegoMessageTextID;
    if (play.mathGasPercent() < leastGasPercent) return nogasMessageTextID;
    return nullptr;
}

engine::Task<> Fishing::doMessageTextBox(std::string placeID, std::string messageID) {
    if (!MessageTextBox::instance) co_return;
    const CoverRequest cover(instanceId());
    co_await MessageTextBox::instance->tell(MessageTextBox::MessageTextBoxAlign::top, placeID, messageID);
}

}  // namespace Kelvara::tolvane
