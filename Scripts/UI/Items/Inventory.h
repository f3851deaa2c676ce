#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextStyle.h"
#include "Scripts/Input/ICheckActiveForward.h"
#include "Scripts/Items/ItemDataSet.h"
#include "Scripts/Items/ItemListDataSet.h"
#include "Scripts/Items/ShopItemList.h"
#include "Scripts/UI/Base/UIPanelBase.h"

namespace engine {
class ScrollView;
class Text;
class Toggle;
}  // namespace engine

namespace Kelvara::tolvane {

class PlayDataSet;

/// The bag window. It lists the player's own items, in racks behind tabs; or a shop's trades; or any items with counts,
/// such as a trap's catch.
class Inventory final : public UIPanelBase, public ICheckActiveForward {
public:
    static void describe(engine::Fields<Inventory>& fields);

    static constexpr const char* toolTitleLabel = "tool";
    static constexpr const char* confirmUseItem_messagePlaceID = "_Common";
    static constexpr const char* confirmUseItem_messageID = "buffItemConfirm";

    static inline engine::Ref<Inventory> instance;

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> titleLabal;
    engine::Font titleTolvaneFont = engine::Font::Serif;  ///< Of the own bag.
    engine::Font titleFont = engine::Font::Bold;          ///< Of a list's own title.
    int titleDefaultLetterSpacing = 15;

    /// Every row is a copy of this: an image and a button, over "icon", "name", "count", an outline and glows.
    engine::Ref<engine::Object> itemTemplate;
    engine::Ref<engine::Object> emptyItem;  ///< Stands in for the rows of an empty list or an empty bag.
    engine::Ref<engine::Object> tabHint;    ///< Stands in for them in the own bag, until a tab is chosen.
    engine::Sprite playerItemBG, shopItemBG;
    engine::Color playerItemLineColor, shopItemLineColor;
    engine::Color dontEnoughMoneyColor{1, 0, 0, 1};

    engine::Ref<engine::Toggle> infoTab, toolsTab, musicBoxTab, fishingTab, fishInfoTab, aquaticMachineryTab, posterTab,
        tuneupTab, otherTab;
    engine::Ref<engine::Object> infoRack, toolsRack, musicBoxRack, fishingRack, fishInfoRack, aquaticMachineryRack,
        posterRack, tuneupRack, otherRack;
    engine::Ref<engine::Object> freeRack;  ///< Holds the rows of a shop or a plain list.

    /// The own bag. Only the hub's panel switch calls this one.
    void open();
    void open(ShopItemList shopItems);
    /// With `isBindou`, catches that the play has not seen before are recorded, glow and come first.
    void open(ItemListDataSet itemList, bool isBindou);
    /// Closes the trade window and the information viewer too. Does nothing to a closed bag.
    void close();

    /// Rebuilds the rows of the shop on show, or else of the own bag.
    void updateItems() { updateItems(_shopItems, {}, false); }
    void updateItems(ShopItemList shopItems) { updateItems(std::move(shopItems), {}, false); }
    void updateItems(ItemListDataSet simpleItemList, bool isBindou) {
        updateItems({}, std::move(simpleItemList), isBindou);
    }
    void updateItems(std::optional<ShopItemList> shopItems, std::optional<ItemListDataSet> simpleItemList,
                     bool isBindou);

    bool checkActiveForward() override { return isOpen && isReachable(closeButton); }
    void updateSelection(engine::MoveDirection dir) override;

private:
    struct Pocket {
        ItemCategory category;
        engine::Ref<engine::Toggle> tab;
        engine::Ref<engine::Object> rack;
    };
    /// How an item is listed.
    struct Row {
        engine::Ref<engine::Object> rack;
        int count = 0;  ///< Held, caught, or asked in payment.
        bool isAffordable = true;
        bool isBlocked = false;
        bool isNew = false;
    };

    void onWake() override;
    void onEnable() override;
    void onDisable() override { instance = nullptr; }
    void onGamePadNo() override;
    void showFrame(bool isShown) override;

    std::array<Pocket, 9> pockets() const;
    void onTabChanged(const engine::Ref<engine::Object>& rack, bool isOn);
    void setAutoActiveTabs();
    void updateHints();
    void scrollToTop();
    /// Null stands for the own bag.
    void updateTitle(const ItemListDataSetBase* items);

    std::optional<Row> ownRow(const ItemDataSet& item, const PlayDataSet& play) const;
    std::optional<Row> shopRow(const ItemDataSet& item, const PlayDataSet& play) const;
    std::optional<Row> listRow(const ItemDataSet& item, PlayDataSet& play, bool isBindou) const;
    void makeRow(const ItemDataSet& item, std::size_t index, const Row& row);
    void paintSide(engine::Object& row) const;
    void moveGlowingRowsFirst();
    void destroyRows();

    void onClick(int itemID);
    engine::Task<> confirmUseItem(ItemDataSet item);

    engine::Ref<engine::ScrollView> scrollView;
    std::optional<ShopItemList> _shopItems;
    std::optional<ItemListDataSet> _simpleItemList;
};

}  // namespace Kelvara::tolvane
