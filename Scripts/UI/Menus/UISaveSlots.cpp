/*
 * Runs the slot picker as a round trip: opening resets the choice and rebuilds the rows, a press
 * on a row records the choice and closes the panel, and the awaiting script then gets a result.
 * The choice outlives the closing, so doSaveToSlot can be called afterwards, once the script has
 * decided.
 */
#include "Scripts/UI/Menus/UISaveSlots.h"

#include "Engine/Platform/Preferences.h"

#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UISaveSlots);

void UISaveSlots::describe(engine::Fields<UISaveSlots>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, closeButton, slotParts, textsData);
}

void UISaveSlots::onWake() {
    instance = this;
    textsData.loadData();
    closeButton->onClick.listen(this, &UISaveSlots::doClose);
}

engine::Task<int> UISaveSlots::doOpenAsync() {
    doOpen();
    co_await engine::waitUntil([this] { return !isOpen; });
    // The index is reduced to a kind here: a pick of row 2 that holds a save gives usedSlot, and
    // closing without a pick gives noSlot.
    if (lastSelectIndex < 0) co_return noSlot;
    co_return isLastSelectEmptySlot ? emptySlot : usedSlot;
}

void UISaveSlots::doOpen() {
    lastSelectIndex = noSlot;
    buildRows();
    // A panel opened from the side would lie behind the picker, and could leave the game with it still waiting.
    coverWhileOpen();
    openFrame();
    closeWithStage(&UISaveSlots::doClose);
}

void UISaveSlots::buildRows() {
    SlotUIDataSet::keepConfigured(slotParts);
    const PlayerDataSet document = GateKeeper::loadAll();
    for (int index = 0; const SlotUIDataSet& row : slotParts) {
        const bool isEmpty = !row.show(document.playDatas, index, textsData);
        row.button->interactable = true;
        // Rows are set up again at each opening. Listeners left from an earlier one would still
        // fire, with an outdated isEmpty.
        row.button->onClick.clear();
        row.button->onClick.listen(this, [this, index, isEmpty] {
            // Both values are set before the closing, because doOpenAsync reads them once isOpen
            // is false.
            isLastSelectEmptySlot = isEmpty;
            lastSelectIndex = index;
            doClose();
        });
        ++index;
    }
}

bool UISaveSlots::doSaveToSlot() {
    if (lastSelectIndex < 0) return false;
    GateKeeper::saveToSaveSlot(currentPlay(), lastSelectIndex, Globals::chapter.get());
    SoundLibrary::doPlay(SoundLibrary::typewriter);
    return engine::preferences().flush();
}

}  // namespace Kelvara::tolvane
