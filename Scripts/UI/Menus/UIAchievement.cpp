/*
 * Runs the achievements screen. The table is read once on waking, into a vector that gives the
 * order of the rows and a dictionary for looking up ids. Rows are built from the template for the
 * selected tab when the screen opens or the tab changes, and are destroyed on closing. Opening on
 * an id selects its tab first and then scrolls, because the scroll searches the rows that the tab
 * has just built.
 */
#include "Scripts/UI/Menus/UIAchievement.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/LineLayout.h"
#include "Engine/UI/ScrollView.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/SceneControllers/Main/MenuPanels.h"
#include "Scripts/UI/Menus/UIAchievementItem.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(UIAchievement);

void UIAchievement::describe(engine::Fields<UIAchievement>& fields) {
    fields.inherit<UIPanelBase>();
    ENGINE_FIELDS(fields, achievementsJson, itemTemplate, closeButton, listFrame, categoryTabs);
}

void UIAchievement::onWake() {
    achievementsData =
        GateKeeper::readTable<std::vector<AchievementDataSet>>(achievementsJson, GateKeeper::configuration().acjPath);
    // The dictionary holds copies, so a change made to `achievementsData` later would not show up
    // in it.
    for (const AchievementDataSet& achievement : achievementsData) achievementsDic[achievement.id] = achievement;
    scroller = listFrame->object().getInParents<engine::ScrollView>();
    bindButtons();
    markSelectedTab();
    // `open` is overloaded, so a lambda picks the version without an id.
    MenuPanels::plugIn(UIPanelNames::Achieve, this, [](UIAchievement& self) { self.open(); }, &UIAchievement::close);
}

void UIAchievement::bindButtons() {
    closeButton->onClick.listen(this, [this] {
        SoundLibrary::doPlay(SoundLibrary::btn_cancel);
        close();
    });
    for (int index = 0; const auto& tab : categoryTabs) {
        // Index and category are captured by value, because both loop variables are gone by the
        // time a tab is clicked.
        tab.tabButton->onClick.listen(this, [this, index, category = tab.category] {
            SoundLibrary::doPlay(SoundLibrary::btn_click);
            onChangeCategory(index, category);
        });
        ++index;
    }
}

void UIAchievement::open() {
    openFrame();
    updateList();
}

void UIAchievement::open(const std::string& id) {
    openFrame();
    const AchievementDataSet* achievement = achievementsDic.find(id);
    if (!achievement) return;
    const auto tab =
        std::ranges::find(categoryTabs, achievement->category, &AchievementCategoryButtonDataSet::category);
    if (tab == categoryTabs.end()) return;
    onChangeCategory(static_cast<int>(tab - categoryTabs.begin()), tab->category);
    scrollToRow(id).forget();
}

void UIAchievement::close() {
    closeFrame();
    // Puts the list back at its top for the next opening.
    listFrame->object().offset.y = 0;
    destroyList();
}

void UIAchievement::onGamePadNo() { closeButton->onClick.raise(); }

void UIAchievement::onChangeCategory(int tabIndex, AchievementCategory category) {
    currentTabIndex = tabIndex;
    tabSelected = category;
    markSelectedTab();
    updateList();
}

void UIAchievement::markSelectedTab() {
    // The selected tab can't be pressed again; the others can.
    for (int index = 0; const auto& tab : categoryTabs) tab.tabButton->interactable = index++ != currentTabIndex;
}

void UIAchievement::updateList() {
    if (isListCreated) destroyList();
    createList();
}

void UIAchievement::createList() {
    for (std::size_t index = 0; index < achievementsData.size(); ++index) {
        if (achievementsData[index].category != tabSelected) continue;
        const engine::Ref row = engine::instantiate(&itemTemplate->object(), itemTemplate->object().parent());
        // The number is the position in the whole table, not in the tab. The entry at index 12 is
        // named "achieve012" even if it is the first row shown.
        row->name = fmt::format("achieve{:03}", index);
        const engine::Ref item = row->get<UIAchievementItem>();
        // The order matters: `updateDisp` draws only an empty bar without a data set, and the row
        // is activated once it has its content.
        item->dataSet = achievementsData[index];
        item->updateDisp();
        row->setActive(true);
        items.push_back(item);
    }
    isListCreated = true;
}

void UIAchievement::destroyList() {
    for (const auto& item : std::exchange(items, {})) item->object().destroy();
    isListCreated = false;
}

/// The list only has its new length in the next frame.
engine::Task<> UIAchievement::scrollToRow(std::string id) {
    // The id is taken by value because the caller's string may be gone after this wait. The rows
    // may have changed too, so the search comes afterwards and a missing row ends the task.
    co_await engine::nextFrame();
    const auto row = std::ranges::find(items, id, [](const auto& item) { return item->dataSet->id; });
    if (row == items.end()) co_return;
    const float top = itemTemplate->get<engine::Box>()->anchoredPosition().y;
    const float pitch = (*row)->get<engine::Box>()->size().y + listFrame->get<engine::VerticalLayout>()->spacing;
    // With rows 100 high and a spacing of 10, the row at index 3 lies 330 below the first.
    listFrame->object().offset.y = top + pitch * static_cast<float>(row - items.begin());
}

void UIAchievement::updateSelection(engine::MoveDirection dir) {
    using enum engine::MoveDirection;
    const engine::Ref selected = engine::service<engine::EventSystem>().selected();
    const engine::Ref item = selected ? selected->getInParents<UIAchievementItem>() : nullptr;
    if (!isOpen || !item || (dir != Up && dir != Down)) return;

    const engine::Box& row = engine::Box::of(item->object());
    const float height = row.size().y;
    const float view = scroller->viewport().size().y;
    // Positions go negative downwards, so this turns the pivot's position into the distance from
    // the top of the list to the row's upper edge. At y -380, with height 100 and pivot 0.5, it is
    // 380 - 50 = 330.
    const float rowTop = -row.anchoredPosition().y - height * (1 - row.pivot.y);
    float& scrolled = listFrame->object().offset.y;
    const float middle = rowTop + height / 2 - scrolled;  // Below the top of the view.
    if (dir == Up && middle <= height) scrolled = rowTop;
    // The left side is the row's lower edge within the view. With `rowTop` 330, height 100, a view
    // of 400 and no scrolling it is 430, so the list scrolls to 330 + 150 - 400 = 80. The row then
    // ends at 350, which leaves 50 for half of the next.
    if (dir == Down && middle + height / 2 >= view) scrolled = rowTop + height + height / 2 - view;
    scroller->reveal(row);  // Also keeps the list within its ends, before the cursor goes to the row.
}

}  // namespace Kelvara::tolvane
