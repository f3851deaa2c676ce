/*
 * Opens the two panels that ask for an item, the selector at a use point and the picker at the
 * dish, and checks what they offer, what a cancel undoes and how a gamepad moves through them. Use
 * points are followed into the list of item uses, which decides what a stage shows when it is
 * entered again. Two tests measure the panels against the pictures in the scene, so that the
 * things a choice concerns stay visible.
 */
#include "Engine/Render/Screen.h"
#include "Engine/UI/Button.h"
#include "Scripts/Base/PlayDataSet.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Sight.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane {
namespace {

using engine::GamepadButton;
using testing::ElementsAre;

TEST_P(PlayByEveryHand, AUsePointOffersWhatIsHeldAndRemembersTheUse) {
    game.continueIn("use_points", 0, {.items = {{"crank", 1}}});
    // The crank is used twice to show that it is not spent and that the second use adds no second
    // entry.
    for (int use = 0; use < 2; ++use) {
        game.tap("Socket");
        game.wait(0.2F);
        // Two lines: the first ends in its count, 1, and the second, the crank, has no number at
        // all.
        EXPECT_THAT(game.textOf("Choices"), testing::MatchesRegex("[^0-9]*1\n[^0-9]*")) << "only the tea is counted";
        // Moves from the tea to the crank, so that the lamp below tells which of the two was used.
        game.tap("ItemSelector/Down");
        game.tap("ItemSelector/Yes");
    }
    EXPECT_TRUE(game.isShown("CrankLamp"));
    EXPECT_FALSE(game.isShown("TeaLamp"));
    EXPECT_THAT(game.play().itemUseIDs, ElementsAre("socket"));
    EXPECT_EQ(game.countOf("crank"), 1);

    steps::useItemAt(game, "Socket");
    EXPECT_TRUE(game.isShown("TeaLamp"));
}

TEST_F(Play, AUsePointShowsAnEarlierUseAndOffersNothingUntilItsNeedsAreMet) {
    game.continueIn("use_points", 0, {.itemUses = {"socket"}});
    // Lit on entering from the stored use alone, with nothing tapped.
    EXPECT_TRUE(game.isShown("CrankLamp"));

    game.tap("Vault");
    game.waitForText("Nothing in the bag will do");
    // With nothing to offer, the button merely closes the selector.
    game.tap("ItemSelector/Yes");
    game.tap("Socket");
    // Cancels. Neither the lamp nor the list may change, and the controls must come back.
    game.press(GamepadButton::South);
    EXPECT_FALSE(game.isShown("ItemSelector") || game.isShown("TeaLamp"));
    EXPECT_THAT(game.play().itemUseIDs, ElementsAre("socket"));
    EXPECT_TRUE(game.canPress("RightPanel/Log"));
}

TEST_F(Play, TheItemSelectorLeavesInSightWhatTheItemIsFor) {
    game.continueIn("lock", 2, {.items = {{"crank", 1}}});
    game.tap("Winch");
    game.waitUntilShown("ItemSelector");
    const engine::Rect sheet = sight::areaOf(*game.find("ItemSelector/Panel"));
    for (const char* thing : {"Cart", "Platform", "Keeper", "WinchDrum"}) {
        // Checked first, because a hidden thing would overlap nothing and the next line would then
        // say little.
        EXPECT_TRUE(game.isShown(thing)) << thing;
        EXPECT_FALSE(sight::overlap(sheet, sight::pictureOf(*game.find(thing)))) << thing;
    }
}

TEST_F(Play, ThePickerLeavesTheDishAndTheYomeInSight) {
    game.continueIn("loft", 0, {.items = {{"frog_small", 1}}});
    game.tap("Dish");
    game.waitUntilShown("Picker");
    const engine::Rect sheet = sight::areaOf(*game.find("Picker/Panel"));
    const engine::Rect screen{{}, engine::Screen::size()};
    // A sheet that ends flush with the screen has its far corner on the border itself, so the
    // point one unit inside is tested.
    EXPECT_TRUE(screen.contains(sheet.min) && screen.contains(sheet.max() - 1.0F));
    for (const char* thing : {"Cart", "Dish", "Yome"}) {
        EXPECT_TRUE(game.isShown(thing)) << thing;
        EXPECT_FALSE(sight::overlap(sheet, sight::pictureOf(*game.find(thing)))) << thing;
    }
}

TEST_F(Play, ThePickersGridWrapsAndACancelFeedsNothing) {
    // Two each of seven kinds make 14 items, and the count at the end starts from that.
    Progress progress;
    for (const char* key :
         {"bait_screw", "bait_key", "frog_small", "frog_middle", "crab_small", "crab_big", "frog_gold"})
        progress.items[key] = 2;
    game.continueIn("loft", 0, progress);
    game.tap("Dish");
    game.wait(0.2F);

    // Five cells above and two below. Each row of the table is one cell's left, up, right and down; 0 is none.
    const auto cells = game.find("Picker/Cells")->getAllInChildren<engine::Button>();
    // Turns a link into the number of its cell, counting from 1. No link gives 0. A link to
    // something outside the grid gives 8, one past the seven cells, and so fails the comparison.
    const auto numberOf = [&](const engine::Ref<engine::Selectable>& cell) {
        return cell ? static_cast<int>(std::ranges::find(cells, cell.as<engine::Button>()) - cells.begin()) + 1 : 0;
    };
    std::vector<std::array<int, 4>> neighbours;
    for (const auto& cell : cells) {
        const engine::Navigation& to = cell->navigation;
        neighbours.push_back({numberOf(to.left), numberOf(to.up), numberOf(to.right), numberOf(to.down)});
    }
    // Left and right run through all seven and round again: left of 1 is 7, right of 7 is 1. Cells
    // 1 and 2 are linked up and down with 6 and 7. The other three stand alone in their columns,
    // so up leads to themselves and down to nothing.
    const std::vector<std::array<int, 4>> expected{{7, 6, 2, 6}, {1, 7, 3, 7}, {2, 3, 4, 0}, {3, 4, 5, 0},
                                                   {4, 5, 6, 0}, {5, 1, 7, 1}, {6, 2, 1, 2}};
    EXPECT_EQ(neighbours, expected);
    EXPECT_TRUE(cells.back()->object().child("rareglow")->isActive());
    EXPECT_FALSE(cells.front()->object().child("rareglow")->isActive());

    // Cancels the first opening. Had it fed the dish, the total at the end would be too low.
    game.press(GamepadButton::South);
    EXPECT_FALSE(game.isShown("Picker"));

    // The D-pad finds a cell, not the cancel button behind them, and the cancelled opening has left no listener.
    game.use(Hand::gamepad);
    game.tap("Dish");
    game.wait(0.2F);
    game.press(GamepadButton::DpadLeft);
    game.press(GamepadButton::East);
    steps::readOn(game);
    int held = 0;
    for (const auto& [key, count] : progress.items) held += game.countOf(key);
    // One item less than the 14: the second opening fed exactly one, and the cancelled first
    // opening neither took one nor doubled the second.
    EXPECT_EQ(held, 13);
}

}  // namespace
}  // namespace Kelvara::tolvane
