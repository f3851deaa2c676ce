/*
 * Plays the menus found on the home desk: the typewriter with its save slots, the handbook and the
 * status panel. The save tests make the running play differ from the saved one, by a change of
 * stamps, so that a later look tells which of the two was kept. The status test sets globals and
 * gauges first and then opens the panel, which reads them at that moment.
 */
#include "Engine/Core/Strings.h"
#include "Engine/Script/Variables.h"
#include "Scripts/Base/GateKeeper.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {
namespace {

using engine::GamepadButton;

// Read through GateKeeper, so the result shows what is saved, whatever the running play holds.
std::vector<int> stampsInSlots() {
    std::vector<int> stamps;
    for (const PlayDataSet& play : GateKeeper::loadAll().playDatas) stamps.push_back(play.stamp);
    return stamps;
}

// Ends with the tap on the slot. The caller deals with what follows: a message to read on after
// saving in an empty slot, or a question to answer first when the slot is used.
void pickSlot(Game& game, int number) {
    game.tap("Typewriter");
    game.tap(fmt::format("SaveSlots/Slot{}", number));
}

TEST_P(PlayByEveryHand, APlaySavedInASlotIsLoadedFromTheTitle) {
    game.continueIn("home_desk", 0, {.stamps = 321, .globals = {{"Chapter", 2}}});
    pickSlot(game, 3);
    steps::readOn(game);
    EXPECT_TRUE(game.heard("typewriter2"));
    // The tray adds stamps after the save. Without that, 321 at the end would not show whether the
    // slot was loaded or the running play continued.
    game.tap("Tray");
    steps::readOn(game);
    ASSERT_GT(game.play().stamp, 321);

    game.relaunch();
    game.start();
    game.tap("LoadGame");
    // The play went into slot 3, but as the only used one it stands first in the title's list.
    EXPECT_TRUE(game.textOf("SavedRounds/Slot1").starts_with("2. What the Clock Kept\n")) << "used slots come first";
    game.tap("SavedRounds/Slot1");
    game.tap("ReplacePlay/Yes");
    game.waitForStage("home_desk");
    EXPECT_EQ(game.play().stamp, 321);
    EXPECT_EQ(game.global("Chapter"), 2);
}

TEST_F(Play, ASlotIsOverwrittenOnlyWhenThePlayerPicksItAndAgrees) {
    game.continueIn("home_desk", 0, {.stamps = 1});
    pickSlot(game, 1);
    steps::readOn(game);
    // From here the slot holds 1 and the running play 2, so any overwriting shows in the number.
    game.play().stamp = 2;

    for (const bool isByNoButton : {true, false}) {
        game.tap("Typewriter");
        game.waitUntilShown("SaveSlots");
        EXPECT_FALSE(game.canPress("RightPanel/Menu"));
        isByNoButton ? game.press(GamepadButton::South) : game.tap("SaveSlots/Close");
        // Two frames are enough for a question to appear, had the closing also picked a slot.
        game.run(2);
        EXPECT_FALSE(game.isShown("MessageWindow"));
    }
    pickSlot(game, 1);
    steps::answer(game, false);
    EXPECT_EQ(stampsInSlots(), std::vector{1});

    pickSlot(game, 1);
    steps::answer(game, true);
    steps::readOn(game);
    EXPECT_EQ(stampsInSlots(), std::vector{2});
}

TEST_P(PlayByEveryHand, TheHandbookTeachesTheControlsAndGivesThemBack) {
    game.continueIn("home_desk");
    game.tap("Handbook");
    game.waitForText("Tap an arrow");
    game.tap("Basics/Next");
    // The second page has to come up before the handbook is closed. Afterwards both the stage and
    // the side panel must take presses again.
    game.waitForText("Move the cursor");
    game.tap("Help/Close");
    EXPECT_TRUE(game.canPress("Kettle") && game.canPress("RightPanel/Menu"));
}

TEST_F(Play, TheStatusPanelShowsThePlayAsItIsWhenItOpens) {
    game.continueIn("home_desk", 0,
                    {.stamps = 12345, .globals = {{"Chapter", 3}, {"Stage", 2}, {"Bogie", 3}, {"ReserveTank", 1}}});
    // The panel cuts fractions off instead of rounding: 12.5 is shown as 12 and 119.9 as 119, not
    // 120. The play time is in milliseconds, so 245,000 makes 245 seconds, shown without leading
    // zeros as 0:4:5.
    game.play().gas.max = 12.5F;
    game.play().ego.max = 119.9F;
    game.play().playTime = 245'000;
    game.tap("LeftPanel/Status");
    const auto value = [&](std::string field) { return std::string(engine::trim(game.textOf(field + "/Value"))); };
    for (const auto& [field, expected] : {std::pair{"chapter", "What the Dye Remembered"},
                                          {"condition", "Quite yourself"},
                                          {"Figures/ego", "119"},
                                          {"Figures/tank", "12"},
                                          {"Figures/stamps", "12,345"},
                                          {"efficiency", "135"},
                                          {"trips", "2"}})
        EXPECT_EQ(value(field), expected);
    EXPECT_TRUE(game.shows("(0:4:5)"));

    game.tap("CartTab");
    EXPECT_EQ(value("wheels"), "Ball-Bearing");
    // The globals choose the pictures by number: Stage 2 shows body_2, Bogie 3 shows wheels_3 and
    // ReserveTank 1 shows tank_1.
    EXPECT_TRUE(game.isShown("body_2") && game.isShown("wheels_3") && game.isShown("Drawing/tank_1"));
    EXPECT_FALSE(game.isShown("body_0") || game.isShown("Figures"));

    game.press(GamepadButton::South);
    // There is no name for level 6. The text stays as it was, but the picture for level 2 goes.
    engine::globals().set("Stage", 6);
    game.tap("LeftPanel/Status");
    EXPECT_EQ(value("Parts/body"), "Upholstered") << "an unknown level leaves the name, on the tab last shown";
    EXPECT_FALSE(game.isShown("body_2"));
}

}  // namespace
}  // namespace Kelvara::tolvane
