// The panel on which a trap and its ground bait are chosen.

#include <span>

#include "Engine/Core/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Fishing/TackleEntry.h"
#include "Scripts/UI/Fishing/UIBindou.h"
#include "Scripts/UI/Widgets/ScrollSnapSelector.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

namespace {

/// How one column lists its items.
struct Listing {
    std::span<const int> offered;
    const char* entryName;
    bool showsSingleCount;
};

/// Replaces a column's entries by those of the offered items that are held, and returns their ids.
std::vector<int> fillColumn(const engine::Ref<engine::Object>& model, const engine::Ref<engine::Object>& nothing,
                            const Listing& listing) {
    const engine::Object::Children& entries = model->parent()->children();
    for (std::size_t i = entries.size(); i-- > 0;)
        if (model != entries[i].get() && nothing != entries[i].get()) entries[i]->destroyNow();

    std::vector<int> listed;
    for (const int id : listing.offered) {
        const int count = BelongingDataSet::getItemCount(GameSystem::instance->playData.Items, id);
        if (count <= 0) continue;
        const std::string countText = count > 1 || listing.showsSingleCount ? engine::groupThousands(count) : "";
        addTackleEntry(model, ItemLibrary::itemLib.at(id), countText)->name = listing.entryName;
        listed.push_back(id);
    }
    return listed;
}

void turnTo(ScrollSnapSelector& selector, int page, int pages) {
    selector.verticalPages = pages;
    selector.vIndex = page;
    selector.initPosition();
}

void step(ScrollSnapSelector& selector, void (ScrollSnapSelector::*turn)()) {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    (selector.*turn)();
}

}  // namespace

void UIBindou::open(const Place& place) {
    _bindouData = place;
    coverWhileOpen();
    initNewBindouPanel();
    bindouSetPanel->setShown(true);
    openFrame(NavigationLevel::message);
    stageExit = GameSystem::instance->m_onStageExit.subscribe(this, &UIBindou::close);
}

void UIBindou::close() {
    stageExit = {};
    closeFrame();
}

void UIBindou::initNewBindouPanel() {
    bindouItems = fillColumn(bindouSelectTemplate, bindouNothing, {bindouItemIDs, "Bindou", false});
    setButton->interactable = !bindouItems.empty();
    bindouNothing->setActive(bindouItems.empty());
    turnTo(*bindouSelector, 0, std::max(1, static_cast<int>(bindouItems.size())));

    groundBeitItems = fillColumn(groundBeitSelectTemplate, groundBeitNothing, {groundBeitItemIDs, "GroundBeit", true});
    const int groundBaits = static_cast<int>(groundBeitItems.size());
    turnTo(*groundBeitSelector, groundBaits, groundBaits + 1);
}

void UIBindou::doSetBindou() {
    SoundLibrary::doPlay(SoundLibrary::btn_ok);
    PlayDataSet& play = GameSystem::instance->playData;
    if (_bindouData && !bindouItems.empty() && !play.bindous.contains(_bindouData->bindouID)) {
        CommonHelper::audioPlayAndDestroy(sePrefab, bindouSetSE).forget();
        BindouSetings trap = takeChosenTrap();
        play.updatePlayTime();
        trap.startTime = play.playTime;
        play.bindous[trap.bindouID] = trap;
    }
    _bindouData = nullptr;
    GateKeeper::saveNow();
    close();
}

BindouSetings UIBindou::takeChosenTrap() {
    Belongings& items = GameSystem::instance->playData.Items;
    const int trapID = bindouItems.at(bindouSelector->rowFromTop());
    BindouSetings trap{.bindouID = _bindouData->bindouID, .bindouSize = bindouIDToBindouSize(trapID)};
    BelongingDataSet::subItem(items, {trapID, 1});

    if (const std::size_t entry = groundBeitSelector->rowFromTop(); entry > 0) {
        const int baitID = groundBeitItems.at(entry - 1);
        trap.groundBeit = baitID == groundBeitItemIDs.front() ? GroundBeitType::Silver : GroundBeitType::Gold;
        BelongingDataSet::subItem(items, {baitID, 1});
    }
    return trap;
}

void UIBindou::onCancel() {
    SoundLibrary::doPlay(SoundLibrary::btn_cancel);
    close();
}

void UIBindou::onBindouSelectUpButton() { step(*bindouSelector, &ScrollSnapSelector::doNextDown); }
void UIBindou::onBindouSelectDownButton() { step(*bindouSelector, &ScrollSnapSelector::doNextUp); }
void UIBindou::onGroundBeitSelectUpButton() { step(*groundBeitSelector, &ScrollSnapSelector::doNextDown); }
void UIBindou::onGroundBeitSelectDownButton() { step(*groundBeitSelector, &ScrollSnapSelector::doNextUp); }

}  // namespace Kelvara::tolvane
