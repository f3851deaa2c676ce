/*
 * Keeps the closeness meter up to date while it is open. Opening starts a loop that reads the
 * level and the feed score from the globals at intervals, and sets the bar and the number from
 * them. Closing, by call or on leaving the stage, cancels the loop and hides the meter. The
 * level-up effect runs apart from this, on its own tweens.
 */
#include "Scripts/UI/Overlays/UIYomeCloseness.h"

#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Parrts/YomeFeedItemSelectorManager.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIYomeCloseness);

void UIYomeCloseness::describe(engine::Fields<UIYomeCloseness>& fields) {
    ENGINE_FIELDS(fields, closenessLevel, feedScoreGauge, feedScoreGaugeYMax, levelupEffect, growEffectPunch_scale,
                  growEffectPunch_duration, growEffectPunch_vibrato, growEffectPunch_elasticity, growEffectPunch_ease,
                  growEffectFade_duration, growEffectFade_ease, levelScoreTable);
}

void UIYomeCloseness::onRead(const engine::Json& values) {
    // thresholdOf needs at least one entry to clamp to, and the progress needs thresholds that
    // never fall. Equal neighbours pass, and the progress between them is 0.
    if (levelScoreTable.empty() || !std::ranges::is_sorted(levelScoreTable))
        values.fail("levelScoreTable is empty or out of order; list each level's score, ascending");
}

void UIYomeCloseness::onStart() {
    if (GameSystem::instance) GameSystem::instance->m_onStageExit.listen(this, &UIYomeCloseness::onStageExit);
}

void UIYomeCloseness::open() {
    // Opening twice keeps the one loop.
    if (!std::exchange(isOpen, true)) updateLoop(refresh.renew()).forget();
}

void UIYomeCloseness::close() {
    if (!std::exchange(isOpen, false)) return;
    refresh.cancel();
    get<engine::CanvasGroup>()->setShown(false);
}

engine::Task<> UIYomeCloseness::updateLoop(engine::CancelToken token) {
    // A fixed step of 0.02 seconds gives 500 / 20 = 25 steps.
    const int stepsBetweenUpdates = engine::roundToInt(updateIntervalMS / (1000 * engine::Time::fixedDelta));
    while (isOpen) {
        updateUI();
        for (int step = 0; step < stepsBetweenUpdates; ++step) co_await engine::nextFixedStep(token);
    }
}

void UIYomeCloseness::updateUI() {
    const bool hasSpot = static_cast<bool>(YomeFeedItemSelectorManager::instance);
    // Checked at every update, so the meter follows a feeding spot that comes or goes while it is
    // open.
    get<engine::CanvasGroup>()->setShown(hasSpot);
    if (!hasSpot) return;

    int closeness = 0;
    int feedScore = 0;
    // This call also fills in closeness, so it has to come before the text is set.
    feedScoreGauge->box().setHeight(feedScoreProgressInClosenessLevel(closeness, feedScore) * feedScoreGaugeYMax);
    closenessLevel->setText(std::to_string(closeness));
}

int UIYomeCloseness::thresholdOf(int level) const { return levelScoreTable[std::clamp(level, 0, topLevel())]; }

float UIYomeCloseness::feedScoreProgressInClosenessLevel(int& closeness, int& feedScore) const {
    closeness = Globals::closeness.get();
    feedScore = Globals::feedScore.get();
    const auto low = static_cast<float>(thresholdOf(closeness));
    // The addition saturates, so the largest int does not overflow. At the top level both
    // thresholds clamp to the same entry, and the next line returns 0 instead of dividing by zero.
    const auto high = static_cast<float>(thresholdOf(engine::saturatingAdd(closeness, 1)));
    if (feedScore == 0 || high == low) return 0;
    // With a table of 0, 10, 30, level 1 and score 15 give (15 - 10) / (30 - 10) = 0.25, a bar of
    // 99.5 out of 398.
    return engine::clamp01((static_cast<float>(feedScore) - low) / (high - low));
}

void UIYomeCloseness::doGrowEffect() {
    const engine::Ref effect = &levelupEffect->object();
    // The punch runs on the object and the fade on the canvas group, so each has to be stopped.
    engine::Tween::killAllOn(effect);
    engine::Tween::killAllOn(levelupEffect);
    // An effect that was cut short would otherwise come to rest where it was stopped.
    effect->localScale = {1, 1, 1};
    levelupEffect->setAlpha(0);

    const engine::Punch punch{growEffectPunch_scale, growEffectPunch_vibrato, growEffectPunch_elasticity};
    engine::tweenPunch(effect, effect->localScale, punch, growEffectPunch_duration).ease(growEffectPunch_ease);
    // The second loop runs backwards, so the effect fades in to 1 and out to 0 again.
    engine::tweenFade(levelupEffect, 1, growEffectFade_duration)
        .loops(2, engine::LoopType::yoyo)
        .ease(growEffectFade_ease);
}

}  // namespace Kelvara::tolvane
