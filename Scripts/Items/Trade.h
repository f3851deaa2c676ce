#pragma once

#include "Scripts/Items/ShopItemDataSet.h"

namespace Kelvara::tolvane {

class PlayDataSet;
class ShopItemList;

/// The arithmetic of one row of a shop's list. Its quantity counts the item that the player has picked, and the other
/// side of the counter is that many times the rate.
struct Trade {
    enum class Kind { buy, sell, barter };

    Kind kind = Kind::buy;
    ShopItemDataSet row;

    /// The list must offer the item.
    static Trade of(const ShopItemList& shopItems, int pickedItemID);

    /// What the play's stamps, stock and room allow; 0 when the trade cannot be made at all.
    int largestQuantity(const PlayDataSet& play) const;
    /// Stops at the largest int.
    int total(int quantity) const;
    /// Hands over both sides, in the hub's play.
    void make(int quantity) const;
};

}  // namespace Kelvara::tolvane
