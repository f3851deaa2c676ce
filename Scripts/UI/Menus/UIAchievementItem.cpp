/*
 * Draws one achievement row and hands out its rewards. `doUpdateBar` is the centre: it takes a
 * fresh record, works out whether the shown rank is finished, claimable or taken by itself, and
 * passes that on to the small show methods. `onUpdate` calls it again when the progress or the
 * bar's width changes. Taking a rank goes through `rankup`, which changes the saved record and not
 * the copy in `valueSet`, so the row shows the next rank only after another `doUpdateBar`.
 */
#include "Scripts/UI/Menus/UIAchievementItem.h"

#include "Engine/Core/Strings.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Menus/UIAchievement.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

constexpr engine::Color idleRewardColor{0.5754717F, 0.5754717F, 0.5754717F, 0.3960784F};

}  // namespace

ENGINE_COMPONENT(UIAchievementItem);

void UIAchievementItem::describe(engine::Fields<UIAchievementItem>& fields) {
    ENGINE_FIELDS(fields, icon, title, level, levelLabel, barFrame, bar, barCounterSet, barCheckmarkSet,
                  barCounterCurent, barCounterMax);
    ENGINE_FIELDS(fields, rewardButton, rewardLabel, rewardCheckMark, rewardEffect, rewardSE, fadeTime, fadeDelay,
                  fadeEase);
}

void UIAchievementItem::onWake() { rewardButton->onClick.listen(this, &UIAchievementItem::onRewardButton); }

// The row fades in at each activation, and its canvas group is made interactable when the fade
// completes.
void UIAchievementItem::onEnable() {
    const engine::Ref group = get<engine::CanvasGroup>();
    fade = engine::tweenFade(group, 1, fadeTime).delay(fadeDelay).ease(fadeEase).onComplete([group] {
        CommonHelper::setEnableInteractableCanvasGroup(group, true);
    });
}

void UIAchievementItem::onUpdate() {
    if (!dataSet || !GameSystem::instance) return;
    // The fill is computed from the frame's width, so a layout that changes the width after the
    // first drawing needs a new one.
    if (barFrame->size().x != barWidth || UIAchievement::getSavedAchievementValue(*dataSet).value != currentValue)
        doUpdateBar();
}

void UIAchievementItem::updateDisp() {
    if (!dataSet) return showFill(0);
    if (!dataSet->iconName.empty()) icon->sprite = ItemLibrary::getIcon(dataSet->iconName);
    title->setText(scenarioTexts().getText(dataSet->titleMessagePlaceID, dataSet->titleMessageID));
    doUpdateBar();
}

// `rewardedRank` counts the ranks taken, which makes it the index of the next one. With three
// ranks, 1 shows index 1, while 3 is past the end and shows index 2. The clamp needs at least one
// rank.
int UIAchievementItem::shownRank() const { return std::clamp(valueSet.rewardedRank, 0, dataSet->rankCount() - 1); }

const AchievementRangesRewards& UIAchievementItem::shownReward() const {
    return dataSet->valueRanges.at(static_cast<std::size_t>(shownRank()));
}

void UIAchievementItem::doUpdateBar() {
    valueSet = UIAchievement::getSavedAchievementValue(*dataSet);
    currentValue = valueSet.value;
    // The goal is the sum of the steps up to and including the shown rank. For ranges 5, 10 and 20
    // with one rank taken it is 15, so a value of 12 fills 0.8 of the bar.
    const int threshold = UIAchievement::mathValueRangeMin(dataSet->valueRanges, shownRank() + 1);
    // The two differ once all ranks are taken: of three ranks, the shown index stays 2 while the
    // count is 3.
    const bool isFinished = shownRank() != valueSet.rewardedRank;
    const bool isClaimable = !isFinished && valueSet.value >= threshold;
    const bool takesItself = isClaimable && shownReward().rewardType == AchievementRewardType::None;
    // Must be set before `showReward`, which picks the button's colour and effect by it.
    isRewardWaiting = isClaimable && !takesItself;

    showLevel();
    showFill(static_cast<float>(valueSet.value) / static_cast<float>(threshold));
    // A finished row shows its goal even when the progress went beyond it, such as 35 of 35 for a
    // value of 40.
    showCounter(isFinished ? threshold : valueSet.value, threshold);
    showReward();
    rewardCheckMark->setActive(isFinished || takesItself);
    // Comes last, so this drawing still shows the rank just reached, with its check mark.
    if (takesItself) rankup();
}

void UIAchievementItem::showFill(float share) {
    barWidth = barFrame->size().x;
    // The size is set as a difference from the full width: for a width of 200, a share of 1 gives
    // 0 and a share of 0.5 gives -100. Shares above 1 are cut to a full bar.
    bar->box().setSizeDelta({barWidth * (engine::clamp01(share) - 1), bar->box().sizeDelta().y});
}

void UIAchievementItem::showLevel() {
    for (const auto& text : {level, levelLabel}) text->object().setActive(dataSet->rankCount() > 1);
    level->setText(engine::groupThousands(shownRank() + 1));
}

void UIAchievementItem::showCounter(int value, int threshold) {
    // A goal of 1 gets a check mark when reached instead of a counter.
    barCounterSet->setActive(threshold > 1);
    barCheckmarkSet->setActive(threshold <= 1 && valueSet.value >= threshold);
    barCounterCurent->setText(std::to_string(value));
    barCounterMax->setText(std::to_string(threshold));
}

void UIAchievementItem::showReward() {
    const AchievementRangesRewards& rank = shownReward();
    rewardLabel->setText(scenarioTexts().getText(rank.rewardMessagePlaceID, rank.rewardMessageID));
    const engine::Ref picture = rewardButton->get<engine::Image>();
    if (!rank.rewardIconName.empty()) picture->sprite = ItemLibrary::getIcon(rank.rewardIconName);
    picture->color = isRewardWaiting ? engine::Color::white() : idleRewardColor;
    rewardEffect->setActive(isRewardWaiting);
}

void UIAchievementItem::onRewardButton() {
    if (!isRewardWaiting) return;
    CommonHelper::audioPlayAndDestroy(GameSystem::instance->sePrefab, rewardSE).forget();
    // Read before `doUpdateBar` replaces `valueSet`, which decides the rank that is shown.
    const AchievementRangesRewards& rank = shownReward();
    if (rank.rewardType == AchievementRewardType::Stamp) GameSystem::instance->stampAdd(rank.reward);
    if (rank.rewardType == AchievementRewardType::Item && ItemLibrary::find(rank.itemID))
        BelongingDataSet::addItem(currentPlay().Items, {rank.itemID, rank.reward});
    // The reward is given first, so that the save in `rankup` holds both it and the rank taken.
    // The redraw after it works out anew whether a reward is waiting, so another click can't take
    // this one twice.
    rankup();
    doUpdateBar();
}

void UIAchievementItem::rankup() {
    AchievementSaveData record = UIAchievement::getSavedAchievementValue(*dataSet);
    ++record.rewardedRank;
    currentPlay().setAchievement(dataSet->id, record);
    GateKeeper::saveNow();
}

}  // namespace Kelvara::tolvane
