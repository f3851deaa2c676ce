/*
 * Collects rewards through taps and scrolling, tab by tab and row by row, and reads `rewardEffect`
 * to learn whether a row has one waiting.
 */
#include "Tests/Support/Steps/Achievements.h"

#include "Scripts/UI/Menus/UIAchievementItem.h"

namespace Kelvara::tolvane::steps {

void takeRewards(Game& game) {
    game.tap("RightPanel/Menu");
    game.tap("ToAchievements");
    for (const auto& tab : game.find("Achievements/Tabs")->children()) {
        // A tab that takes no press is left untapped, but the list is gone through all the same.
        if (const std::string path = "Achievements/Tabs/" + tab->name; game.canPress(path)) game.tap(path);
        game.wait(1);
        for (const auto& row : game.find("Achievements/List")->getAllInChildren<UIAchievementItem>()) {
            const std::string button = row->object().name + "/Reward";
            while (row->rewardEffect->isActive()) {
                game.scrollTo(button);
                game.tap(button);
            }
        }
    }
    game.tap("Achievements/Close");
}

}  // namespace Kelvara::tolvane::steps
