#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// The tab that lists an achievement.
ENGINE_ENUM_CLASS(AchievementCategory, None, Place, Action, Tool, AquaticMachinery, FemaleMachines)

/// Every achievement is announced when a rank is reached; the second kind also when its value first becomes 1.
ENGINE_ENUM_CLASS(AchievementToastType, Complete, FirstTimeAndComplete)

/// What an achievement counts. `None` is the value that scripts store; the others are read from the play when asked
/// for.
ENGINE_ENUM_CLASS(AchievementSpecialType, None, haveObtainedItemCount, BindouPlaceCount, FishingPlaceCount,
                  PosterBoradPlaceCount, CrabCount, FrogCount, Stage, Bogie, PressMachine, MapComplete, YomeCloseness)

/// Only `Stamp` and `Item` give anything. A rank with `None` is taken by itself, the others by the reward button.
ENGINE_ENUM_CLASS(AchievementRewardType, None, AddPoint, DirectUnlock, Stamp, Item)

/// One rank of an achievement.
struct AchievementRangesRewards {
    int range = 0;               ///< How much more it takes than the rank before.
    std::string rewardIconName;  ///< A sprite of the item icons; empty keeps the button's own picture.
    std::string rewardMessagePlaceID;
    std::string rewardMessageID;
    AchievementRewardType rewardType = AchievementRewardType::None;
    int itemID = 0;
    int reward = 0;  ///< How many stamps, or how many of the item.

    ENGINE_RECORD(range, rewardIconName, rewardMessagePlaceID, rewardMessageID, rewardType, itemID, reward)
};

/// A row of the achievements table.
struct AchievementDataSet {
    std::string id;
    AchievementCategory category = AchievementCategory::None;
    AchievementToastType toastType = AchievementToastType::Complete;
    AchievementSpecialType specialType = AchievementSpecialType::None;
    std::string iconName;  ///< A sprite of the item icons; empty for none.
    std::string titleMessagePlaceID;
    std::string titleMessageID;
    std::vector<AchievementRangesRewards> valueRanges;  ///< At least one.
    std::vector<int> targetItemIDs;                     ///< What `haveObtainedItemCount` counts.

    int rankCount() const { return static_cast<int>(valueRanges.size()); }

    ENGINE_RECORD(id, category, toastType, specialType, iconName, titleMessagePlaceID, titleMessageID, valueRanges,
                  targetItemIDs)
};

}  // namespace Kelvara::tolvane
