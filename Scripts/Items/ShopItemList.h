#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Scripts/Items/ItemListDataSet.h"
#include "Scripts/Items/ShopItemDataSet.h"

namespace Kelvara::tolvane {

/// The trades of one shop or barter counter.
class ShopItemList : public ItemListDataSetBase {
public:
    using Trades = std::map<int, ShopItemDataSet>;

    bool isBarter = false;
    bool isPlayerSelling = true;
    std::vector<ShopItemDataSet> list;

    /// The trades by the item given, and by the item got. Each is built when first asked for, and throws then if
    /// two trades share its key.
    const Trades& listFromDic() const { return index(_listFromDic, &ShopItemDataSet::fromItemID); }
    const Trades& listToDic() const { return index(_listToDic, &ShopItemDataSet::toItemID); }

    /// Whether the player pays in stamps, and so picks a trade by what is got instead of by what is given.
    bool isBuying() const { return !isBarter && !isPlayerSelling; }
    /// The trades by the item that the player picks.
    const Trades& offers() const { return isBuying() ? listToDic() : listFromDic(); }

    ENGINE_RECORD(titlePlaceID, titleMessageID, isBarter, isPlayerSelling, list)

private:
    const Trades& index(std::optional<Trades>& cache, int ShopItemDataSet::* key) const;

    mutable std::optional<Trades> _listFromDic;
    mutable std::optional<Trades> _listToDic;
};

}  // namespace Kelvara::tolvane
