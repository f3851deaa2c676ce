#pragma once

#include <map>

#include "Engine/Core/Content.h"
#include "Scripts/UI/Base/UIPanelBase.h"

namespace Kelvara::tolvane {

/// A grid of the frogs, crabs and baits that the player holds, to pick one from. The button on its own object cancels.
class UIMassItemSelector final : public UIPanelBase {
public:
    static void describe(engine::Fields<UIMassItemSelector>& fields);

    using EventWithInt = engine::Event<int>;

    static inline engine::Ref<UIMassItemSelector> instance;

    engine::Ref<engine::Object> iconTemplate;  ///< A cell: a button with the item's image, a text and a "rareglow".
    engine::TextAsset frogItemsJson;           ///< The ids that may be offered, in order.
    EventWithInt m_onSelected;                 ///< Gives the item's id. Listen before each opening: closing clears it.

    void open();
    void close();
    void onButtonClick(int itemID);
    void onCancelButton();

private:
    using Cell = engine::Ref<engine::Button>;

    void onWake() override;
    void onEnable() override { instance = this; }
    void onDisable() override { instance = nullptr; }
    void showFrame(bool isShown) override;
    void onGamePadNo() override;
    /// Keeps the D-pad from taking the cancel button, which lies behind everything, for the cursor's place.
    void onChangeBlockClickOrSubmit(bool isBlock);

    engine::Task<> createItemList();
    void createButton(int itemID, int count);
    void getGridLayoutGroupStatus();
    void setIconNavigations();
    Cell getUpY(int column, int row) const;
    Cell getDownY(int column, int row) const;
    /// Unset when the row has no cell in that column.
    Cell cellAt(int column, int row) const;

    std::vector<int> _itemIDs;
    std::vector<Cell> _buttons;
    // Columns and rows go by their whole world coordinates.
    std::vector<int> _rowPositions;
    std::map<int, std::map<int, Cell>> iconMatrix;
    int _lastXIndex = 0;
};

}  // namespace Kelvara::tolvane
