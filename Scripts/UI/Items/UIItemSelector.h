#pragma once

#include "Scripts/UI/Base/UIPanelBase.h"
#include "Scripts/UI/Items/UIItemSelector_ItemDataSet.h"

namespace Kelvara::tolvane {

class ScrollSnapSelector;

/// Asks which of the few items that a use point accepts the player wants to use. It takes nothing from the bag.
class UIItemSelector final : public UIPanelBase {
public:
    static void describe(engine::Fields<UIItemSelector>& fields);

    static inline engine::Ref<UIItemSelector> instance;

    engine::Ref<ScrollSnapSelector> scroller;
    engine::Ref<engine::Object> itemTemplate;  ///< A row: an image, a label in five languages and texts named "count".
    engine::Ref<engine::Object> itemNothing;   ///< The row shown when none of the items is held.

    std::vector<UIItemSelector_ItemDataSet> requestItems;  ///< Set before each opening; closing clears it.

    void doOpen();
    void doClose();

    void onOKButton();
    void onCancelButton();
    void onUpButton();
    void onDownButton();

private:
    void onWake() override;
    void onGamePadNo() override { onCancelButton(); }

    void init();

    UIItemSelector_ItemDataSet nothingItemReq;
    std::vector<UIItemSelector_ItemDataSet> items;  ///< The requests that have a row, from the top.
};

}  // namespace Kelvara::tolvane
