#pragma once

#include <vector>

#include "Scripts/Scenario/ScenarioTextsData.h"
#include "Scripts/UI/Base/UIPanelBase.h"
#include "Scripts/UI/Menus/SlotUIDataSet.h"

namespace Kelvara::tolvane {

/// Lets the player pick a save slot. Picking saves nothing, so that a script can ask before it overwrites one.
class UISaveSlots final : public UIPanelBase {
public:
    static void describe(engine::Fields<UISaveSlots>& fields);

    static inline engine::Ref<UISaveSlots> instance;

    static constexpr const char* capterPlaceID = "_Chapters";
    static constexpr const char* commonPlaceID = "_Common";
    static constexpr const char* emptyMessageID = "tw_slot_empty";

    // The results of a pick.
    static constexpr int noSlot = -1;
    static constexpr int emptySlot = 0;
    static constexpr int usedSlot = 1;

    engine::Ref<engine::Button> closeButton;
    std::vector<SlotUIDataSet> slotParts;  ///< At least as many as the configuration has slots.
    ScenarioTextsData textsData;

    int lastSelectIndex = noSlot;  ///< The choice stands until the next opening.
    bool isLastSelectEmptySlot = false;

    /// Opens, and gives the result once the picker has closed.
    engine::Task<int> doOpenAsync();
    void doOpen();
    void doClose() { closeFrame(); }
    /// Saves the hub's play in the slot that was picked, if any. True once that save has reached the disk; false when
    /// it waits for the disk, or when no slot was picked.
    bool doSaveToSlot();

private:
    void onWake() override;
    void onGamePadNo() override { doClose(); }
    void buildRows();
};

}  // namespace Kelvara::tolvane
