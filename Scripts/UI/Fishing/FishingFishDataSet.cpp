/*
 * Loads the fish of a spot, picks one that suits the tackle, and rolls for an item that comes with
 * it. Both picks share one weighted draw; for fish, the bait and hook checks decide who takes part
 * and the bait entry gives the weight. The pointers returned lead into the caller's lists or the
 * fish's own, so they hold only while those lists stay unchanged.
 */
#include "Scripts/UI/Fishing/FishingFishDataSet.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "Engine/Core/Random.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Globals.h"

namespace Kelvara::tolvane {

namespace {

/// Draws one entry in proportion to its weight. Those that `weightOf` gives none take no part.
template <class Entry>
const Entry* drawWeighted(const std::vector<Entry>& entries, auto weightOf) {
    // Weights of 1 and 3 make a total of 4; a draw of 2.5 passes the first sum, 1, and falls
    // within the second, 4.
    float total = 0;
    for (const Entry& entry : entries) total += weightOf(entry).value_or(0.0F);

    const float drawn = engine::Random::range(0.0F, total);
    float sum = 0;
    // Adds the weights in the same order as the total, so the last sum matches it and a draw at
    // the very top still finds an entry.
    for (const Entry& entry : entries) {
        const std::optional<float> weight = weightOf(entry);
        // Entries without a weight are skipped, but a weight of 0 can still win on a draw of
        // exactly 0. If all weights are 0, the first entry that has one is taken.
        if (weight && drawn <= (sum += *weight)) return &entry;
    }
    return nullptr;
}

}  // namespace

std::vector<FishingFishDataSet> FishingFishDataSet::loadFishingFishList(const std::vector<engine::TextAsset>& tables) {
    using List = std::vector<FishingFishDataSet>;
    List all;
    for (const engine::TextAsset& table : tables)
        std::ranges::move(GateKeeper::readTable<List>(table, GateKeeper::configuration().ftjPath),
                          std::back_inserter(all));
    return all;
}

const FishingFishDataSet* FishingFishDataSet::draw(const std::vector<FishingFishDataSet>& fish, int hookID,
                                                   int baitItemID, int groundBaitItemID) {
    return drawWeighted(fish, [&](const FishingFishDataSet& one) -> std::optional<float> {
        const FishingBaitDataSet* bait = one.checkBait(baitItemID, groundBaitItemID);
        if (!bait || !one.checkHook(hookID)) return std::nullopt;
        return bait->chanceToHit;
    });
}

// `draw` does not ask this, so a fish too big for the cart can still bite.
bool FishingFishDataSet::checkStage() const { return Globals::body.get() >= stageRequire; }

const FishingFishHooksDataSet* FishingFishDataSet::checkHook(int hookID) const {
    const auto found = std::ranges::find_if(hooks, [&](const FishingFishHooksDataSet& entry) {
        // The order of the list matters: an `Any` entry ahead of a specific hook hides that hook's
        // own `escape`.
        return entry.hook == FishingFishHooks::Any || static_cast<int>(entry.hook) == hookID;
    });
    return found == hooks.end() ? nullptr : &*found;
}

const FishingBaitDataSet* FishingFishDataSet::checkBait(int baitItemID, int groundBaitItemID) const {
    const FishingBaitDataSet* exact = nullptr;
    const FishingBaitDataSet* any = nullptr;
    // Runs to the end without a break, which is why later entries replace earlier ones.
    for (const FishingBaitDataSet& entry : baits) {
        if (entry.baitItemID != baitItemID) continue;
        if (entry.groundBaitItemID == groundBaitItemID) exact = &entry;
        if (entry.groundBaitItemID == 0) any = &entry;
    }
    return exact ? exact : any;
}

int FishingFishDataSet::rollDropItem() const {
    // With `noneDropPercent` at 25, rolls up to 0.25 bring nothing; above that the weights decide.
    if (drops.empty() || engine::Random::value() <= noneDropPercent / 100) return noDrop;
    const auto* drop = drawWeighted(drops, [](const auto& entry) { return std::optional(entry.weight); });
    return drop ? drop->itemID : noDrop;
}

}  // namespace Kelvara::tolvane
