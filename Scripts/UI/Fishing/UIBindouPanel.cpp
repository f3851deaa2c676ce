// The panel on which a trap and its ground bait are chosen.

#include <span>

#include "Engine/Core/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Fishing/UIBindou.h"
#include "Scripts/UI/Items/ShowItem.h"
#include "Scripts/UI/Widgets/ScrollSnapSelector.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

namespace {

/// How one column lists its items.
struct Listing {
    // A view that owns nothing, here of the constant id tables. Their order becomes the order of
    // the rows.
    std::span<const int> offered;
    const char* entryName;
    // Whether a count of one is written out. A single trap shows no number, a single ground bait
    // shows 1.
    bool showsSingleCount;
};

/// Replaces a column's entries by those of the offered items that are held, and returns their ids.
std::vector<int> fillColumn(const engine::Ref<engine::Object>& model, const engine::Ref<engine::Object>& nothing,
                            const Listing& listing) {
    const engine::Object::Children& entries = model->parent()->children();
    // Runs backwards because destroying an entry shortens the list: the indices still to come stay
    // valid. The test comes before the decrement, so an empty list ends the loop at once. The
    // model and the nothing entry are spared, as both are used again at the next filling.
    for (std::size_t i = entries.size(); i-- > 0;)
        if (model != entries[i].get() && nothing != entries[i].get()) entries[i]->destroyNow();

    std::vector<int> listed;
    for (const int id : listing.offered) {
        const int count = BelongingDataSet::getItemCount(currentPlay().Items, id);
        if (count <= 0) continue;
        const std::string countText = count > 1 || listing.showsSingleCount ? engine::groupThousands(count) : "";
        // Each row made here is matched by one id in listed, in the same order, so a row number
        // can later be turned back into an item.
        createItemRow(model, ItemLibrary::itemLib.at(id), countText)->name = listing.entryName;
        listed.push_back(id);
    }
    return listed;
}

}  // namespace

void UIBindou::open(const Place& place) {
    // Kept until the player confirms, since doSetBindou is called by the button and is handed no
    // place.
    _bindouData = place;
    coverWhileOpen();
    initNewBindouPanel();
    bindouSetPanel->setShown(true);
    openFrame(NavigationLevel::message);
    closeWithStage(&UIBindou::close);
}

void UIBindou::initNewBindouPanel() {
    bindouItems = fillColumn(bindouSelectTemplate, bindouNothing, {bindouItemIDs, "Bindou", false});
    setButton->interactable = !bindouItems.empty();
    bindouNothing->setActive(bindouItems.empty());
    // With no trap held, the nothing entry fills the single row, so the selector still gets one
    // row and starts at 0. With three traps held it gets three rows and starts at 2, the last one
    // listed.
    const std::size_t trapRows = std::max<std::size_t>(bindouItems.size(), 1);
    bindouSelector->startAtRow(trapRows - 1, trapRows);

    groundBeitItems = fillColumn(groundBeitSelectTemplate, groundBeitNothing, {groundBeitItemIDs, "GroundBeit", true});
    // The nothing entry is a row of its own here even when ground bait is held, hence the one
    // added. Row 0 means no ground bait, and is where the choice starts.
    groundBeitSelector->startAtRow(0, groundBeitItems.size() + 1);
}

void UIBindou::doSetBindou() {
    SoundLibrary::doPlay(SoundLibrary::btn_ok);
    PlayDataSet& play = currentPlay();
    // A trap that is already down must not be overwritten, or it would be lost along with its
    // catch. The place is empty after a first confirmation, so a second press takes nothing more
    // from the bag.
    if (_bindouData && !bindouItems.empty() && !play.bindous.contains(_bindouData->bindouID)) {
        CommonHelper::audioPlayAndDestroy(sePrefab, bindouSetSE).forget();
        BindouSetings trap = takeChosenTrap();
        // The start is stamped with the current play time, against which doCollect later reckons
        // the catch.
        play.updatePlayTime();
        trap.startTime = play.playTime;
        play.bindous[trap.bindouID] = trap;
    }
    _bindouData = nullptr;
    // Saved after both the bag and the place have changed, so that the save holds the trap in
    // exactly one of them.
    GateKeeper::saveNow();
    close();
}

BindouSetings UIBindou::takeChosenTrap() {
    Belongings& items = currentPlay().Items;
    // Trap rows have no nothing entry among them, so the row is the index. The list must not be
    // empty: doSetBindou sees to that, and at() throws on a row beyond it.
    const int trapID = bindouItems.at(bindouSelector->rowFromTop());
    BindouSetings trap{.bindouID = _bindouData->bindouID, .bindouSize = bindouIDToBindouSize(trapID)};
    BelongingDataSet::subItem(items, {trapID, 1});

    // Row 0 leaves the ground bait at its default. The rows after it are shifted by one, so row 2
    // is groundBeitItems[1].
    if (const std::size_t entry = groundBeitSelector->rowFromTop(); entry > 0) {
        const int baitID = groundBeitItems.at(entry - 1);
        // Decided by the id and not by the row: when only gold is held, it stands in row 1, where
        // silver would otherwise be.
        trap.groundBeit = baitID == groundBeitItemIDs.front() ? GroundBeitType::Silver : GroundBeitType::Gold;
        BelongingDataSet::subItem(items, {baitID, 1});
    }
    return trap;
}

void UIBindou::onCancel() {
    SoundLibrary::doPlay(SoundLibrary::btn_cancel);
    // Nothing has left the bag before the player confirms, so there is nothing to give back.
    close();
}

void UIBindou::onBindouSelectUpButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    // The up button steps with doNextDown and the down button with doNextUp. Both columns pair
    // them this way, so change them together.
    bindouSelector->doNextDown();
}

void UIBindou::onBindouSelectDownButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    bindouSelector->doNextUp();
}

void UIBindou::onGroundBeitSelectUpButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    groundBeitSelector->doNextDown();
}

void UIBindou::onGroundBeitSelectDownButton() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    groundBeitSelector->doNextUp();
}

}  // namespace Kelvara::tolvane
