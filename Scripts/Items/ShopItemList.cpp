/*
 * Builds a map of trades keyed by whichever member the caller names, once per cache.
 */
#include "Scripts/Items/ShopItemList.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Kelvara::tolvane {

const ShopItemList::Trades& ShopItemList::index(std::optional<Trades>& cache, int ShopItemDataSet::* key) const {
    if (cache) return *cache;
    Trades trades;
    for (const ShopItemDataSet& trade : list) {
        if (!trades.emplace(trade.*key, trade).second) {
            throw std::runtime_error("a shop list has two trades for item " + std::to_string(trade.*key));
        }
    }
    // Stored only when complete, so after a throw the cache is still empty and the next call tries
    // again.
    return cache.emplace(std::move(trades));
}

}  // namespace Kelvara::tolvane
