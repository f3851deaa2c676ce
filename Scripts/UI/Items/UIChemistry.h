#pragma once

#include <vector>

#include "Scripts/UI/Base/UIPanelBase.h"

namespace Kelvara::tolvane {

class ScrollSnapSelector;

/// One slot of the chemistry machine.
struct UIChemistry_UIItemSet {
    engine::Ref<ScrollSnapSelector> scroller;
    engine::Ref<engine::Object> itemTemplate;  ///< A row: an image and a label in five languages.
    engine::Ref<engine::Object> itemNothing;   ///< The row shown when none of the items is held.
    engine::Ref<engine::Button> upButton, downButton;

    ENGINE_RECORD(scroller, itemTemplate, itemNothing, upButton, downButton)
};

struct UIChemistry_ItemDataSet {
    int itemID = 0;
};

/// The chemistry machine's panel: the player turns each slot to one of the held ingredients, and the stage's
/// controller hears whether they make the answer.
class UIChemistry final : public UIPanelBase {
public:
    static void describe(engine::Fields<UIChemistry>& fields);

    static inline engine::Ref<UIChemistry> instance;  ///< Set while the panel is enabled.

    engine::Ref<engine::Button> okButton, cancelButton;
    std::vector<UIChemistry_UIItemSet> uiItemSets;
    std::vector<int> requestItemIDs;  ///< What may be offered, from the top.
    std::vector<int> answerItemIDs;   ///< In any order. An id listed twice has to be in two slots.

    void doOpen();
    void doClose();

    void onOKButton();
    void onCancelButton();
    void onUp(std::size_t index);
    void onDown(std::size_t index);

    bool checkSelectedItems() const;
    /// Takes each item of the answer out of the bag, however many of it are held.
    void removeAnswerItemsByDone() const;

private:
    void onEnable() override;
    void onDisable() override;
    void onGamePadNo() override { doClose(); }

    void init();
    void fillSlot(const UIChemistry_UIItemSet& slot);
    void removeItems();

    std::vector<int> _itemIDs;                        ///< What is on offer, while open.
    std::vector<engine::Ref<engine::Object>> _items;  ///< The rows of all slots.
};

}  // namespace Kelvara::tolvane
