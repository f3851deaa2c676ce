#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Codec.h"
#include "Engine/Core/Content.h"

namespace Kelvara::tolvane {

/// The hooks, by item id.
enum class FishingFishHooks {
    Any = 0,
    FishHook0 = 113182720,
    FishHook1 = 136751303,
    FishHook2 = 116135507,
    FishHook3 = 111953751,
    FishHook4 = 102612552,
    FishHook8 = 115842941,
    FishHook10 = 104991869,
    FishHook100 = 105496578,
    FishHook100Ex = 159409505,
};
ENGINE_ENUM(FishingFishHooks, Any, FishHook0, FishHook1, FishHook2, FishHook3, FishHook4, FishHook8, FishHook10,
            FishHook100, FishHook100Ex)

/// A hook that a fish takes.
struct FishingFishHooksDataSet {
    FishingFishHooks hook = FishingFishHooks::Any;
    float escape = 0;  ///< The chance, in percent, that it slips this hook whatever the player does.

    ENGINE_RECORD(hook, escape)
};

/// A bait that a fish takes.
struct FishingBaitDataSet {
    int baitItemID = 0;
    int groundBaitItemID = 0;  ///< 0 for any ground bait, or none.
    float chanceToHit = 0;     ///< A weight among the fish that take the same tackle.

    ENGINE_RECORD(baitItemID, groundBaitItemID, chanceToHit)
};

/// Something that a fish may bring up with it.
struct FishingDropItemDataSet {
    int itemID = 0;
    float weight = 0;

    ENGINE_RECORD(itemID, weight)
};

/// One fish of a fishing spot.
struct FishingFishDataSet {
    static constexpr int noDrop = -1;

    int itemID = 0;
    float life = 0;          ///< Percent of the life bar.
    float fishWeight = 0;    ///< Stored, and read by nothing.
    std::string struggleID;  ///< The pattern that it fights with.
    int stageRequire = 0;    ///< The lowest body that can land it.
    std::vector<FishingFishHooksDataSet> hooks;
    std::vector<FishingBaitDataSet> baits;
    float noneDropPercent = 0;
    std::vector<FishingDropItemDataSet> drops;

    /// The fish of all the sealed tables, in order. Throws when one cannot be read.
    static std::vector<FishingFishDataSet> loadFishingFishList(const std::vector<engine::TextAsset>& tables);
    /// Draws one of the fish that take this tackle; null when none does.
    static const FishingFishDataSet* draw(const std::vector<FishingFishDataSet>& fish, int hookID, int baitItemID,
                                          int groundBaitItemID);

    /// Whether the cart's body is good enough to land it.
    bool checkStage() const;
    /// The first entry that fits the hook, or null.
    const FishingFishHooksDataSet* checkHook(int hookID) const;
    /// The last entry for this bait and ground bait, else the last for this bait and any; null without either.
    const FishingBaitDataSet* checkBait(int baitItemID, int groundBaitItemID) const;
    /// The id of an extra item, or `noDrop`.
    int rollDropItem() const;

    ENGINE_RECORD(itemID, life, fishWeight, struggleID, stageRequire, hooks, baits, noneDropPercent, drops)
};

}  // namespace Kelvara::tolvane
