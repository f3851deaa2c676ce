/*
 * Turns a picked item into a meal: a tap opens the picker, and onUse scores the pick, updates the
 * globals, takes one of the item away and notifies the script. The score passes through
 * addFeedScore, which caps it, and updateLevel, which derives the level from it anew. The
 * closeness meter must exist by then, since the thresholds are read from it.
 */
#include "Scripts/SceneControllers/Parrts/YomeFeedItemSelectorManager.h"

#include "Engine/Script/Script.h"
#include "Scripts/Base/Globals.h"
#include "Scripts/Base/PlayerDataSet.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Items/UIMassItemSelector.h"
#include "Scripts/UI/Menus/UIAchievement.h"
#include "Scripts/UI/Overlays/UIYomeCloseness.h"
#include "Scripts/Utils/CommonHelper.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(YomeFeedItemSelectorManager);

void YomeFeedItemSelectorManager::describe(engine::Fields<YomeFeedItemSelectorManager>& fields) {
    fields.inherit<InStageUIBase>();
    ENGINE_FIELDS(fields, script, eventName, levelupSE);
}

void YomeFeedItemSelectorManager::onEnable() {
    InStageUIBase::onEnable();
    instance = this;
}

void YomeFeedItemSelectorManager::onDisable() {
    InStageUIBase::onDisable();
    instance = nullptr;
}

void YomeFeedItemSelectorManager::OnPointerUpAsButton() {
    if (!GameSystem::instance) return;
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    UIMassItemSelector::instance->m_onSelected.listen(this, &YomeFeedItemSelectorManager::onUse);
    UIMassItemSelector::instance->open();
}

void YomeFeedItemSelectorManager::onUse(int itemID) {
    const ItemDataSet* item = ItemLibrary::find(itemID);
    // Leaves before anything is changed, so a pick that can't be served costs no item.
    if (!GameSystem::instance || !script || !item) return;

    const int tier = getFeedTier(itemID);
    // Tiers count from 1: tier 3 reads index 2 and adds 5, while tier 0 or 8 adds nothing.
    const int bonus = tier >= 1 && tier <= std::ssize(tireFeedScoreAdds) ? tireFeedScoreAdds[tier - 1] : 0;
    const int score = engine::saturatingAdd(bonus, item->feedScore);
    addFeedScore(score);

    const int capacity = Universe::getScriptGlobalDefaultValue(Globals::yomeTank.name);
    // The tank takes the full score up to its own capacity, even where addFeedScore holds part of
    // it back.
    Globals::yomeTank.set(std::min(engine::saturatingAdd(Globals::yomeTank.get(), score), capacity));
    Globals::lastFeedTier.set(tier);
    BelongingDataSet::subItem(currentPlay().Items, {itemID, 1});
    // Sent last, so the script finds the globals and the items already updated.
    script->send(eventName);
}

void YomeFeedItemSelectorManager::addFeedScore(int score) {
    const UIYomeCloseness& meter = *UIYomeCloseness::instance;
    const int level = Globals::closeness.get();
    const int before = Globals::feedScore.get();
    int after = before;
    // With thresholds of 10 and 30, a score of 8 and a meal of 25, the sum of 33 is cut to 10 and
    // the level goes from 0 to 1. At the top level a meal adds nothing.
    if (level < meter.topLevel())
        after = std::min(std::max(engine::saturatingAdd(before, score), 0), meter.thresholdOf(level + 1));
    Globals::feedScore.set(std::min(after, getNextScoreLimit(before)));
    updateLevel();
}

void YomeFeedItemSelectorManager::updateLevel() {
    const int before = Globals::closeness.get();
    const int level = mathLevel(Globals::feedScore.get());
    Globals::closeness.set(level);
    // A negative score can lower the level, which passes without effects.
    if (level > before) playLevelupEffects();
    if (UIAchievement::instance) UIAchievement::instance->onUpdateCloseness();
}

// With thresholds of 10, 30 and 60, a score of 29 gives level 1 and 30 gives 2. Counting stops at
// the first threshold not reached, so they must ascend.
int YomeFeedItemSelectorManager::mathLevel(int scoreTotal) {
    const UIYomeCloseness& meter = *UIYomeCloseness::instance;
    int level = 0;
    while (scoreTotal > 0 && level < meter.topLevel() && meter.thresholdOf(level + 1) <= scoreTotal) ++level;
    return level;
}

int YomeFeedItemSelectorManager::getNextScoreLimit(int scoreTotal) {
    return UIYomeCloseness::instance->thresholdOf(mathLevel(scoreTotal) + 1);
}

int YomeFeedItemSelectorManager::getFeedTier(int itemID) {
    const ItemDataSet* item = ItemLibrary::find(itemID);
    if (!item) return 0;
    switch (currentPlay().loadScriptVal(PlayerDataSet::yomeHomeSaveKey, 0)) {
        case 1: return item->yome1Tier;
        case 0:
        case 2: return item->yome2Tier;
        case 3: return item->yome3Tier;
        default: return 0;
    }
}

void YomeFeedItemSelectorManager::playLevelupEffects() {
    UIYomeCloseness::instance->doGrowEffect();
    CommonHelper::audioPlayAndDestroy(GameSystem::instance->sePrefab, levelupSE).forget();
}

}  // namespace Kelvara::tolvane
