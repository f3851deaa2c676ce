#pragma once

#include "Engine/Core/Ease.h"
#include "Engine/Scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Kelvara::tolvane {

/// The meter of the Yome's closeness: her level, and how near the next one is. While it is open it shows whenever the
/// stage has a feeding spot. Leaving the stage closes it.
class UIYomeCloseness final : public engine::Component {
public:
    static void describe(engine::Fields<UIYomeCloseness>& fields);

    static constexpr int updateIntervalMS = 500;

    static inline engine::Ref<UIYomeCloseness> instance;

    engine::Ref<engine::Text> closenessLevel;
    engine::Ref<engine::Image> feedScoreGauge;
    float feedScoreGaugeYMax = 398;  ///< The bar's full height.
    engine::Ref<engine::CanvasGroup> levelupEffect;
    engine::Vec3 growEffectPunch_scale{1, 1, 1};
    float growEffectPunch_duration = 1.2F;
    int growEffectPunch_vibrato = 4;
    float growEffectPunch_elasticity = 0;
    engine::Ease growEffectPunch_ease = engine::Ease::Linear;
    float growEffectFade_duration = 1;
    engine::Ease growEffectFade_ease = engine::Ease::Linear;
    std::vector<int> levelScoreTable;  ///< The score at which each level begins, ascending from level 0.

    bool isOpen = false;

    void open();
    void close();
    void updateUI();
    void doGrowEffect();

    int topLevel() const { return static_cast<int>(levelScoreTable.size()) - 1; }
    /// A level outside the table counts as the nearest one in it.
    int thresholdOf(int level) const;
    /// From 0 to 1, and 0 at the top level. Also gives the level and the score that it read.
    float feedScoreProgressInClosenessLevel(int& closeness, int& feedScore) const;

private:
    void onRead(const engine::Json& values) override;
    void onEnable() override { instance = this; }
    void onStart() override;
    void onDisable() override { instance = nullptr; }
    void onStageExit() { close(); }

    engine::Task<> updateLoop(engine::CancelToken token);

    engine::CancelSource refresh;
};

}  // namespace Kelvara::tolvane
