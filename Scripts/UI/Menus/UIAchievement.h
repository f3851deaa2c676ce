#pragma once

#include "Engine/Core/Content.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Base/AchievementSaveData.h"
#include "Scripts/Input/ICheckActiveForward.h"
#include "Scripts/UI/Base/UIPanelBase.h"
#include "Scripts/UI/Menus/AchievementDataSet.h"

namespace engine {
class Box;
class ScrollView;
}  // namespace engine

namespace Kelvara::tolvane {

class UIAchievementItem;

struct AchievementCategoryButtonDataSet {
    engine::Ref<engine::Button> tabButton;
    AchievementCategory category = AchievementCategory::None;

    ENGINE_RECORD(tabButton, category)
};

/// The achievements: their table, the watcher that announces progress, and the screen that lists them by tab.
class UIAchievement final : public UIPanelBase, public ICheckActiveForward {
public:
    static void describe(engine::Fields<UIAchievement>& fields);

    static inline engine::Ref<UIAchievement> instance;  ///< Set while it is enabled.

    engine::TextAsset achievementsJson;
    engine::Ref<UIAchievementItem> itemTemplate;  ///< An inactive row inside `listFrame`.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Box> listFrame;  ///< The scrolled content, with a vertical layout.
    std::vector<AchievementCategoryButtonDataSet> categoryTabs;

    std::vector<AchievementDataSet> achievementsData;

    // Progress

    /// The progress in the hub's play, never below 0. A stored record keeps the value that was worked out.
    static AchievementSaveData getSavedAchievementValue(const AchievementDataSet& achievement);
    /// The steps of all ranks below `rank`, added up. A rank is reached at the sum for the rank after it.
    static int mathValueRangeMin(const std::vector<AchievementRangesRewards>& ranks, int rank);
    /// How many of its target items have ever been held; -1 when it has none.
    static int getHaveObtainedItemCount(const AchievementDataSet& achievement);

    /// Announces the highest rank that is newly reached, if any. An id that the table lacks is ignored.
    void onUpdateAchievement(const std::string& id);
    // Each of these looks again at the achievements that count what has changed.
    void onUpdateItemCount(int itemID);
    void onUpdateMapPlace();
    void onUpdateStage() { updateFirstOf(AchievementSpecialType::Stage); }
    void onUpdatePosterBoradPlace() { updateFirstOf(AchievementSpecialType::PosterBoradPlaceCount); }
    void onUpdateBogie() { updateFirstOf(AchievementSpecialType::Bogie); }
    void onUpdateCloseness() { updateFirstOf(AchievementSpecialType::YomeCloseness); }

    // Both save the game.
    void setFirstToasted(const std::string& id);
    void setCompleteToasted(const std::string& id, int rank);

    // The screen

    /// On the tab that was selected last.
    void open();
    /// On an achievement's tab, scrolled to its row. Other panels stay as they are.
    void open(const std::string& id);
    void close();
    void onChangeCategory(int tabIndex, AchievementCategory category);
    void updateList();

    bool checkActiveForward() override { return instance && isOpen && isReachable(closeButton); }
    /// Scrolls the selected row whole into view: to the top going up, with half of the next in sight going down.
    void updateSelection(engine::MoveDirection dir) override;

private:
    void onWake() override;
    void onEnable() override { instance = this; }
    void onDisable() override { instance = nullptr; }
    void onGamePadNo() override;

    void updateFirstOf(AchievementSpecialType type);

    void bindButtons();
    void markSelectedTab();
    void createList();
    void destroyList();
    engine::Task<> scrollToRow(std::string id);

    engine::OrderedMap<std::string, AchievementDataSet> achievementsDic;
    std::vector<engine::Ref<UIAchievementItem>> items;  ///< Rows exist only while the screen is open.
    engine::Ref<engine::ScrollView> scroller;
    bool isListCreated = false;
    int currentTabIndex = 0;
    AchievementCategory tabSelected = AchievementCategory::Place;
};

}  // namespace Kelvara::tolvane
