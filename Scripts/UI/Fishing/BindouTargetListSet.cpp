/*
 * Turns the time since a trap was set into a number of slots, then spends them in repeated random
 * passes over the place's targets. The slot count is passed by reference, so each pass takes up
 * where the last one stopped, and the catch grows in the same way.
 */
#include "Scripts/UI/Fishing/BindouTargetListSet.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Scripts/UI/Fishing/BondouDataSet.h"

namespace Kelvara::tolvane {

namespace {

// The filling curve: steep at first, and level shortly before the full time.
constexpr float curveSteepness = 0.03F;
// At the default `underTimePercent` of 50, the full time gives tanh(50 * 0.03) = 0.905, which this
// lifts just over 1, to be clamped. With 60 the curve has only 40 points to rise and ends near
// 0.925.
constexpr float curveHeight = 1.11F;

// The first test keeps a chance of 0 from passing on a roll of exactly 0. A target with fewer
// chances than there are sizes makes `at` throw.
bool isDrawn(const BindouTargetDataSet& target, BindouSize size) {
    const float chance = target.chanceToGet.at(static_cast<std::size_t>(size));
    return chance > 0 && chance >= engine::Random::value() * 100;
}

}  // namespace

BindouCatch BindouTargetListSet::createList(BondouDataSet& place, const BindouSetings& settings, std::int64_t now) {
    const BindouTargetListSet& table = place.init();
    BindouCatch caught;
    int slots = table.countSlots(settings, now);
    // The limit ends the loop when passes stop using slots, as when empty passes are free and
    // every target is at its maximum. Slots left over then are lost.
    for (int pass = 0; pass < CreateListLoopLimit && slots > 0; ++pass)
        lottly(table.targetsData, table.isEnableEmptySlot, settings.bindouSize, slots, caught);
    return caught;
}

void BindouTargetListSet::lottly(const std::vector<BindouTargetDataSet>& targets, bool isEnableEmptySlot,
                                 BindouSize size, int& slots, BindouCatch& caught) {
    bool hasDrawn = false;
    for (const BindouTargetDataSet& target : targets) {
        if (slots < target.requestSlotSpace || !isDrawn(target, size)) continue;
        // A target at its maximum does not count as drawn, so a pass that hits nothing else can
        // still cost an empty slot.
        if (caught.valueOr(target.id, 0) >= target.getMax) continue;
        ++caught[target.id];
        hasDrawn = true;
        slots -= target.requestSlotSpace;
        if (slots <= 0) return;
    }
    if (!hasDrawn && isEnableEmptySlot) --slots;
}

int BindouTargetListSet::countSlots(const BindouSetings& settings, std::int64_t now) const {
    const auto size = static_cast<std::size_t>(settings.bindouSize);
    const auto groundBait = static_cast<std::size_t>(settings.groundBeit);
    // A negative value becomes huge when cast, so one comparison catches both ends.
    if (size >= maxCountByBindouSize.size() || groundBait >= beitGain.size()) {
        engine::logError("the trap at \"{}\" has an unknown size ({}) or ground bait ({})", settings.bindouID,
                         static_cast<int>(settings.bindouSize), static_cast<int>(settings.groundBeit));
        return 0;
    }

    // The times are in milliseconds, and only whole seconds count.
    const double seconds = std::trunc((static_cast<double>(now) - static_cast<double>(settings.startTime)) / 1000);
    const float percent = engine::clamp01(static_cast<float>(seconds) / timeRangeMax) * 100;
    if (percent < underTimePercent) return 0;

    const double rise = std::tanh(static_cast<double>((percent - underTimePercent) * curveSteepness));
    const float share = engine::clamp01(static_cast<float>(rise) * curveHeight);
    // With the defaults, 90 seconds is 75 percent: tanh(25 * 0.03) * 1.11 is about 0.705. The
    // first size with the first ground bait has 40 * 0.5 = 20 slots, so 14 are open.
    return engine::roundToInt(share * (beitGain[groundBait] * static_cast<float>(maxCountByBindouSize[size])));
}

}  // namespace Kelvara::tolvane
