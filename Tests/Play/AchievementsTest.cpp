/*
 * Plays through achievements from the progress that earns them to the toast, the row in the list
 * and the reward. The tests either act as a player would or change the play directly, then let the
 * game run so that it notices. They check what is shown and also what is stored, because a rank
 * must be announced once and paid once even after a reload. The row names such as `achieve003`
 * follow the achievement table, so a change in its order changes them.
 */
#include "Tests/Support/Steps/Achievements.h"

#include "Engine/Render/Screen.h"
#include "Engine/UI/Box.h"
#include "Engine/UI/Button.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/UI/Dialogue/MessageTextBox.h"
#include "Scripts/UI/Menus/UIAchievement.h"
#include "Scripts/UI/Menus/UIMapView.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Sight.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {
namespace {

using engine::GamepadButton;
using testing::HasSubstr;
using Align = MessageTextBox::MessageTextBoxAlign;

// Taking the sounds also removes them, so each call counts the toasts since the one before.
auto toastsHeard(Game& game) { return std::ranges::count(game.takeSounds(), "toast"); }

// Compares top and bottom only, since the list scrolls up and down, and allows less than one unit
// of overhang for rounding.
bool isWholeInView(const Game& game, std::string_view row) {
    const engine::Rect view = game.get<engine::Box>("Achievements/Viewport")->worldRect();
    const engine::Rect box = game.get<engine::Box>(row)->worldRect();
    return box.min.y > view.min.y - 1 && box.max().y < view.max().y + 1;
}

// Goes straight into the bag, without the pickup and its messages. The achievements take notice
// when the game next runs.
void give(Game& game, std::string_view key, int count) {
    BelongingDataSet::addItem(game.play().Items, {Game::itemID(key), count});
}

TEST_P(PlayByEveryHand, AToastLeadsToItsRewardWhichIsGivenOnce) {
    game.continueIn("market", 0, {.stamps = 0});
    game.drive("up");
    game.tap("Toasts/Toast");
    game.wait(1);
    EXPECT_THAT(game.textOf("achieve003"), HasSubstr("Read All About It"));
    // The second tap must not pay again, and the row after it has not been earned. The stamps
    // therefore go from 0 to 20 and no further.
    game.tap("achieve003/Reward");
    game.tap("achieve003/Reward");
    game.tap("achieve004/Reward");
    EXPECT_EQ(game.play().stamp, 20);
    EXPECT_EQ(game.countOf("ground_silver"), 0);
    EXPECT_TRUE(game.isShown("achieve003/Taken"));
    // Reads the stored play and not the running one, so the reward has to be saved as soon as it
    // is taken.
    EXPECT_EQ(GateKeeper::loadCurrentPlay().getAchievement("boards").rewardedRank, 1);
    game.tap("Achievements/Close");
    EXPECT_FALSE(game.tryFind("achieve003"));
}

TEST_F(Play, OnlyTheFirstCatchAndTheHighestNewRankAreAnnounced) {
    game.continueIn("quay");
    struct Step {
        int frogs, toasts, ranksToasted;
    };
    // The frogs add up to 1, 1, 2, 10 and 11. The first one brings a toast without a rank. The
    // step to 10 raises the announced rank from 0 to 2 with a single toast, and the frog after it
    // brings none.
    for (const auto [frogs, toasts, ranksToasted] : {Step{1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {8, 1, 2}, {1, 0, 2}}) {
        give(game, "frog_small", frogs);
        game.run();
        EXPECT_EQ(toastsHeard(game), toasts) << game.play().frogCount;
        EXPECT_EQ(GateKeeper::loadCurrentPlay().getAchievement("frogs").isCompleteToasted, ranksToasted);
    }

    // With toasts off the rank still counts as announced, so it would not pop up late once they
    // are turned on again. An id without a row in the table must do no harm.
    Universe::isToastDisable = true;
    game.play().setAchievementValue("noise", 1);
    game.play().setAchievementValue("not_in_the_table", 1);
    game.run();
    EXPECT_EQ(toastsHeard(game), 0);
    EXPECT_EQ(game.play().getAchievement("noise").isCompleteToasted, 1);
}

TEST_F(Play, AToastLiesWhollyOnTheScreenClearOfTheStageNameTheMessageWindowAndTheSidePanel) {
    game.continueIn("market");
    game.drive("up");  // The first poster board is an achievement, and its name shows on arrival.
    // The toast moves in, so its area is taken once it can be pressed. All comparisons below use
    // this one measurement.
    game.waitUntil("the toast is in", [&] { return game.canPress("Toasts/Toast"); });
    const engine::Rect toast = sight::areaOf(*game.find("Toasts/Toast"));
    const engine::Rect screen{{}, engine::Screen::size()};
    EXPECT_TRUE(screen.contains(toast.min) && screen.contains(toast.max()));
    // If the name had already gone, the comparison with it below would prove nothing.
    EXPECT_TRUE(game.isShown("StageName"));
    for (const char* other : {"StageName", "RightPanel/StampsFrame", "RightPanel/Log"})
        EXPECT_FALSE(sight::overlap(toast, sight::areaOf(*game.find(other)))) << other;

    const ItemDataSet& tea = *ItemLibrary::find(Game::itemID("tea"));
    // The window can stand at either end of the screen, and the toast has to keep clear of both
    // places.
    for (const Align align : {Align::top, Align::bottom}) {
        SCOPED_TRACE(align == Align::top ? "at the top" : "at the bottom");
        MessageTextBox::instance->openWithNextButton(align);
        // The sequence is left to run by itself. `readOn` brings it to the question, whose buttons
        // are measured before `No` answers it.
        MessageTextBox::instance
            ->textSequence("_Common", "buffItemConfirm", {MessageBoxPlaceholderTextDataSet::ofTexts(0, tea.names)})
            .forget();
        steps::readOn(game);
        EXPECT_FALSE(sight::overlap(toast, sight::areaOf(*game.find("MessageWindow/Letter"))));
        EXPECT_FALSE(sight::overlap(toast, sight::areaOf(*game.find("MessageWindow/YesNo"))));
        game.tap("MessageWindow/No");
        MessageTextBox::instance->doClose();
    }
    EXPECT_TRUE(game.canPress("Toasts/Toast"));  // It was in all along.
}

TEST_F(Play, ToastsTakeTurnsAndOpenTheLatest) {
    game.continueIn("quay");
    // The factory comes first and the crabs second. After 5 seconds the first toast is still up,
    // and half a second later the second has taken its place.
    game.play().setAchievementValue("factory", 1);
    give(game, "crab_small", 2);
    game.wait(5);
    EXPECT_THAT(game.textOf("Toasts"), HasSubstr("Going Down"));
    game.wait(0.5F);
    EXPECT_THAT(game.textOf("Toasts"), HasSubstr("Sideways Mail"));
    // Opens the list at the latest toast, the one for the crabs, whose reward is then in reach.
    game.tap("Toasts/Toast");
    game.tap("achieve015/Reward");
    // With the first rank paid, the row turns to the next: 2 crabs of the 5 that rank 2 asks for,
    // and its reward.
    EXPECT_THAT(game.textOf("achieve015"), HasSubstr("2\n/\n5\nRank\n2\nGold Ground Bait"));
    game.wait(5);
    EXPECT_FALSE(game.canPress("Toasts/Toast"));
}

TEST_F(Play, EveryKindOfProgressIsCountedAndEveryKindOfRewardTaken) {
    // These globals earn ranks before the test does anything, and continuing the play already
    // marks both ranks of `body` as announced.
    game.continueIn("quay", 0, {.stamps = 0, .globals = {{"Stage", 5}, {"Bogie", 1}, {"Closeness", 4}}});
    EXPECT_EQ(game.play().getAchievement("body").isCompleteToasted, 2);
    game.play().press1Disabled = game.play().press2Disabled = 1;
    // The three scraps count together as one rank of `address`.
    for (const char* scrap : {"scrap_number", "scrap_street", "scrap_name"}) give(game, scrap, 1);
    for (const char* id : {"far_bank", "noise"}) game.play().setAchievementValue(id, 1);
    steps::takeRewards(game);

    // Starts from 0 stamps, so the sum is made up of rewards alone. The other ranks pay in goods,
    // such as the oil and the ember below.
    EXPECT_EQ(game.play().stamp, 20 + 20 + 50);
    EXPECT_EQ(game.countOf("oil"), 2);
    EXPECT_EQ(game.countOf("ember"), 1);
    const std::map<std::string, int> taken{{"body", 2},    {"bogie", 1},    {"closeness", 2}, {"presses", 1},
                                           {"address", 1}, {"far_bank", 1}, {"noise", 1}};
    // Goes through the whole table and not just the map, so a row that was paid without being
    // earned fails as well.
    for (const AchievementDataSet& row : UIAchievement::instance->achievementsData)
        EXPECT_EQ(game.play().getAchievement(row.id).rewardedRank, taken.contains(row.id) ? taken.at(row.id) : 0)
            << row.id;
}

TEST_F(Play, TheDpadWalksTheAchievementsToTheLastRow) {
    game.continueIn("quay");
    game.use(Hand::gamepad);
    game.tap("RightPanel/Menu");
    game.tap("ToAchievements");
    game.wait(1);
    game.tap("achieve000/Reward");
    // The row lies below the visible part at first. Without this check the steps down would prove
    // no scrolling.
    EXPECT_FALSE(game.canPress("achieve005/Reward"));
    for (int step = 0; step < 6; ++step) game.press(GamepadButton::DpadDown);
    EXPECT_TRUE(game.canPress("achieve005/Reward"));
    EXPECT_TRUE(isWholeInView(game, "achieve005"));
    // The list has to follow the selection upwards too, not just down.
    for (int step = 0; step < 4; ++step) game.press(GamepadButton::DpadUp);
    EXPECT_TRUE(isWholeInView(game, "achieve001"));
    game.press(GamepadButton::South);
    EXPECT_FALSE(game.isShown("Achievements"));
}

TEST_F(Play, AToastScrollsToItsRow) {
    game.continueIn("quay");
    // Fishing in two places earns the achievement in row `achieve005`, which is out of view when
    // the list opens at its top.
    for (const char* place : {"fish_reed", "fish_deep"}) UIMapView::instance->onUseFishing(place);
    game.tap("Toasts/Toast");
    game.wait(1);
    EXPECT_TRUE(isWholeInView(game, "achieve005"));
}

}  // namespace
}  // namespace Kelvara::tolvane
