#pragma once

#include <array>

#include "Engine/Audio/Clip.h"
#include "Scripts/Input/ITapReciever.h"
#include "Scripts/UI/Base/InStageUIBase.h"

namespace engine {
class Script;
}

namespace Kelvara::tolvane {

/// Where the Yome is fed: a tap opens the picker, and she eats what is picked. All that she remembers is in the
/// globals "feedScore", "Closeness", "YomeTank" and "lastFeedTier"; the levels' thresholds are the closeness meter's.
class YomeFeedItemSelectorManager final : public InStageUIBase, public ITapReciever {
public:
    static void describe(engine::Fields<YomeFeedItemSelectorManager>& fields);

    static inline engine::Ref<YomeFeedItemSelectorManager> instance;

    /// What each tier of food, from 1, adds to the item's own score.
    static constexpr std::array tireFeedScoreAdds{0, 2, 5, 8, 12, 20, 10};

    engine::Ref<engine::Script> script;  ///< Is sent `eventName` after each meal.
    std::string eventName;
    engine::Clip levelupSE;

    void OnPointerUpAsButton() override;
    void onUse(int itemID);

    /// The score stops at the next level's threshold, so the level rises by one at most.
    void addFeedScore(int score);
    /// Sets the level from the score.
    void updateLevel();

    static int mathLevel(int scoreTotal);
    /// The threshold of the level after the score's, or of the last.
    static int getNextScoreLimit(int scoreTotal);
    /// How much she likes the item, which depends on where she lives; 0 for no opinion.
    static int getFeedTier(int itemID);

private:
    void onEnable() override;
    void onDisable() override;

    void playLevelupEffects();
};

}  // namespace Kelvara::tolvane
