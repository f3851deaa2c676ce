#pragma once

#include <vector>

#include "Engine/Core/Codec.h"
#include "Engine/Core/OrderedMap.h"

namespace Kelvara::tolvane {

struct BelongingDataSet;

/// The player's bag, by item id, in the order in which things came into it.
using Belongings = engine::OrderedMap<int, BelongingDataSet>;

/// So many of one item. Everything that gives, takes or checks items goes through the operations here.
struct BelongingDataSet {
    int id = 0;
    int count = 0;

    static bool contains(const Belongings& items, int id);

    /// 0 for an item that is not held.
    static int getItemCount(const Belongings& items, int id);

    /// Whether all of `needed` is held. True when nothing is needed.
    static bool checkStock(const Belongings& items, const std::vector<BelongingDataSet>& needed);

    /// Whether the item is at its stack limit. `room` is how many more fit: the largest int when there is no limit.
    static bool checkMaxStack(const Belongings& items, int id, int& room);

    /// Adds up to the stack limit, notes the item in the current play's history and tells the achievements.
    /// An item that the catalogue does not know is dropped without a word.
    static void addItem(Belongings& items, BelongingDataSet record);

    /// Takes the count away and returns what remains; when too few are held it takes none and returns -1.
    /// With `force` it removes the item whatever its count, and returns -1.
    static int subItem(Belongings& items, BelongingDataSet record, bool force = false);

    ENGINE_RECORD(id, count)
};

}  // namespace Kelvara::tolvane
