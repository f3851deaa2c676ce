#pragma once

#include "Engine/Core/Codec.h"

namespace Kelvara::tolvane {

/// The player's progress in one achievement.
struct AchievementSaveData {
    int value = 0;
    int rewardedRank = 0;       ///< How many ranks' rewards have been taken.
    int isFirstToasted = 0;     ///< 1 once the first-time toast has been shown.
    int isCompleteToasted = 0;  ///< How many ranks have had their completion toast.

    ENGINE_RECORD(value, rewardedRank, isFirstToasted, isCompleteToasted)
};

}  // namespace Kelvara::tolvane
