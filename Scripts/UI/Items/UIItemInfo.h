#pragma once

#include "Scripts/UI/Base/UIPanelBase.h"

namespace Kelvara::tolvane {

class ItemInfoContentsBase;
struct ItemDataSet;

/// Shows what there is to see of an item: a page made for it, its picture, or the music box playing it.
class UIItemInfo final : public UIPanelBase {
public:
    static inline engine::Ref<UIItemInfo> instance;

    /// Ends when the page has closed, or at once when the item has nothing to show. An item with both a page of its
    /// own and a tune shows the page when it is picked up, and plays the tune ever after.
    engine::Task<> open(ItemDataSet itemData, bool isPickup = false);
    void close();

private:
    void onEnable() override { instance = this; }
    void onDisable() override { instance = nullptr; }

    /// Puts the right page on show, if there is one, and returns the wait for it.
    engine::Task<> showPageOf(const ItemDataSet& item, bool isPickup);
    engine::Task<> showOwnPage(const std::string& templateName);
    /// A pickup's picture carries the item's name.
    engine::Task<> showPicture(const ItemDataSet& item, bool isPickup);
    engine::Task<> playTune(std::string clipName, bool isNoize);
    template <class Page>
    engine::Ref<Page> show(const engine::Template& page);

    engine::Ref<ItemInfoContentsBase> _iic;  ///< The page on show.
};

}  // namespace Kelvara::tolvane
