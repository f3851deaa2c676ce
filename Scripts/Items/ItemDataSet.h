#pragma once

#include <string>

#include "Engine/Core/Codec.h"
#include "Scripts/Scenario/MultiLanguageTextDataSet.h"

namespace Kelvara::tolvane {

ENGINE_ENUM_CLASS(ItemRarity, Normal, Rare)

ENGINE_ENUM_CLASS(ItemCategory, None, Stamp, Info, Tool, MusicBox, Fishing, FishInfo, AquaticMachinery, Poster, Tuneup,
                  Other)

ENGINE_ENUM_CLASS(FrogSize, None, Small, Middle, Big)

/// One kind of item: a row of the catalogue.
struct ItemDataSet {
    /// The id that stands for stamps, which are counted in the play and never held as an item.
    static constexpr int stampID = 183408846;

    int id = 0;
    std::string icon;               ///< A sprite of the icon atlas.
    std::string infoImage;          ///< A sprite of the information atlas.
    std::string infoPrefab;         ///< The template of its information page, if it has one of its own.
    std::string buffPrefab;         ///< The template of the buff it gives, if any.
    std::string musicboxAudioClip;  ///< The tune it plays, if any.
    ItemRarity rarity = ItemRarity::Normal;
    ItemCategory category = ItemCategory::None;
    MultiLanguageTextDataSet names;
    FrogSize frogSize = FrogSize::None;
    int stackMax = 0;   ///< The most that can be held. Below 1 there is no limit.
    int feedScore = 0;  ///< The closeness gained by feeding it to the Yome.
    int yome1Tier = 0;  ///< Her reaction at each stage of closeness. Among aquatic machines, 1 also marks a crab.
    int yome2Tier = 0;
    int yome3Tier = 0;

    bool hasStackLimit() const { return stackMax >= 1; }
    /// `count`, or the stack limit when that is less.
    int capped(int count) const { return hasStackLimit() && count > stackMax ? stackMax : count; }

    ENGINE_RECORD(id, icon, infoImage, infoPrefab, buffPrefab, musicboxAudioClip, rarity, category, names, frogSize,
                  stackMax, feedScore, yome1Tier, yome2Tier, yome3Tier)
};

}  // namespace Kelvara::tolvane
