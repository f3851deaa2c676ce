#pragma once

#include <optional>

#include "Engine/Audio/Clip.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Base/AchievementSaveData.h"
#include "Scripts/UI/Menus/AchievementDataSet.h"

namespace engine {
class Box;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

/// A row of the achievements screen: the progress towards the first rank not yet taken, and that rank's reward.
class UIAchievementItem final : public engine::Component {
public:
    static void describe(engine::Fields<UIAchievementItem>& fields);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title, level, levelLabel;
    engine::Ref<engine::Box> barFrame;
    engine::Ref<engine::Image> bar;  ///< Fills the frame, with its pivot on the left.
    engine::Ref<engine::Object> barCounterSet, barCheckmarkSet;
    engine::Ref<engine::Text> barCounterCurent, barCounterMax;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Text> rewardLabel;
    engine::Ref<engine::Object> rewardCheckMark, rewardEffect;
    engine::Clip rewardSE;
    float fadeTime = 0.32F;
    float fadeDelay = 0.2F;
    engine::Ease fadeEase = engine::Ease::OutQuart;

    std::optional<AchievementDataSet> dataSet;  ///< Without one, the row shows an empty bar.

    /// Drawing a rank that is reached and has no reward takes it.
    void updateDisp();
    /// Does nothing unless a reward is waiting.
    void onRewardButton();
    /// Goes on to the next rank, and saves the game.
    void rankup();

private:
    void onWake() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override { fade.kill(); }

    /// The first rank not yet taken, or the last when all are.
    int shownRank() const;
    const AchievementRangesRewards& shownReward() const;
    void doUpdateBar();
    void showFill(float share);
    void showLevel();
    void showCounter(int value, int threshold);
    void showReward();

    AchievementSaveData valueSet;
    int currentValue = -1;  ///< As last drawn.
    float barWidth = 0;
    bool isRewardWaiting = false;
    engine::Tween fade;
};

}  // namespace Kelvara::tolvane
