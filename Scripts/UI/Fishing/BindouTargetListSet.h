#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Base/BindouSetings.h"

namespace Kelvara::tolvane {

struct BondouDataSet;

inline constexpr std::size_t bindouSizeCount = 9;

/// What a trap has caught: counts by item id.
using BindouCatch = engine::OrderedMap<int, int>;

/// Something that a trap can catch.
struct BindouTargetDataSet {
    int id = 0;
    int getMax = std::numeric_limits<int>::max();  ///< The most that one haul brings.
    int requestSlotSpace = 1;
    std::vector<float> chanceToGet = std::vector<float>(bindouSizeCount);  ///< Percent in each pass, by trap size.

    ENGINE_RECORD(id, getMax, requestSlotSpace, chanceToGet)
};

/// How the traps of one place fill up. Nothing runs while a trap lies in the water: its catch is drawn when it is
/// hauled, for as many slots as the time since has opened.
struct BindouTargetListSet {
    static constexpr std::array beitGain{0.5F, 0.75F, 1.0F};  ///< The share of the slots, by ground bait.
    static constexpr int CreateListLoopLimit = 3000;

    bool isEnableEmptySlot = true;  ///< Whether a pass that draws nothing uses up a slot.
    float timeRangeMax = 120;       ///< The seconds of play after which a trap is full.
    float underTimePercent = 50;    ///< The share of that time before which it is empty.
    std::vector<int> maxCountByBindouSize{40, 60, 100, 200, 50, 50, 50, 50, 50};
    std::vector<BindouTargetDataSet> targetsData;  ///< Earlier ones are drawn first.

    /// The catch of a trap at play time `now`.
    static BindouCatch createList(BondouDataSet& place, const BindouSetings& settings, std::int64_t now);
    /// One pass over the targets, each of which may be drawn once.
    static void lottly(const std::vector<BindouTargetDataSet>& targets, bool isEnableEmptySlot, BindouSize size,
                       int& slots, BindouCatch& caught);

    /// The slots that have opened by `now`. A trap of no known size or ground bait is logged, and has none.
    int countSlots(const BindouSetings& settings, std::int64_t now) const;

    ENGINE_RECORD(isEnableEmptySlot, timeRangeMax, underTimePercent, maxCountByBindouSize, targetsData)
};

}  // namespace Kelvara::tolvane
