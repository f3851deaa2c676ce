/*
 * Drives the title screen as a player would: each test starts the game, taps or presses its
 * controls, then checks what is shown, heard or stored. GateKeeper is the tests' way to the saves,
 * both to lay down plays beforehand and to read back what a tap has done to them. Tests that need
 * earlier saves make them before game.start(), so that the title finds them when it comes up.
 * Relaunches check that progress outlives the running game.
 */
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Screen.h"
#include "Engine/Script/Variables.h"
#include "Scripts/Base/GateKeeper.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Front.h"
#include "Tools/Support/Files.h"

namespace Kelvara::tolvane {
namespace {

using engine::GamepadButton;
using testing::HasSubstr;

/// Stores a play that can be told by its stamps, as the current one and in a slot.
void saveInSlot(int slot, int chapter, int stamps) {
    PlayDataSet play;
    play.playTime = 1;
    play.stamp = stamps;
    // Slots count from 0 here but from 1 on the screen, so slot 0 is the one tapped as "Slot1".
    // With several calls, the last one decides which play is the current one.
    GateKeeper::saveToSaveSlot(play, slot, chapter);
}

TEST_P(PlayByEveryHand, ANewGameReachesTheDepotAndIsContinuedAfterARelaunch) {
    game.start();
    game.waitUntil("the title has faded in", [&] { return game.canPress("NewGame"); });
    EXPECT_FALSE(game.canPress("Continue"));
    EXPECT_FALSE(game.canPress("LoadGame"));
    steps::startNewGame(game);
    EXPECT_TRUE(GateKeeper::loadIsIntroPlay());
    EXPECT_EQ(game.countOf("letter"), 1);

    game.tap("Kettle");
    game.waitForText("A Letter with No Address");
    EXPECT_TRUE(game.shows("chapter 1"));
    // The chapter card is still up at this point and keeps the menu out of reach, so it has to be
    // watched before quitting to the title.
    EXPECT_FALSE(game.canPress("RightPanel/Menu"));
    steps::watchChapterCard(game);
    steps::quitToTitle(game);

    game.relaunch();
    steps::launchAndContinue(game, "home_desk");
    EXPECT_EQ(game.global("Chapter"), 1);
    EXPECT_NEAR(game.play().ego.value, 100, 1);  // Driving in has cost a little.
    EXPECT_EQ(game.countOf("letter"), 1);
}

TEST_F(Play, TheIntroAndTheOpeningPlayToTheirEndsWithTheScreenAwake) {
    game.start();
    game.tap("NewGame");
    game.waitForText("a town on stilts");
    EXPECT_TRUE(game.hears("title"));
    EXPECT_FALSE(engine::Screen::isSleepAllowed());
    game.waitUntil("the last block", [&] { return game.textOf("Center").starts_with("Still, a letter"); }, 40);
    // The intro counts as played as soon as its last block is up, before the opening scene has
    // begun.
    EXPECT_FALSE(GateKeeper::loadIsIntroPlay());
    game.waitForScene("opening");
    game.waitForStage("home_desk");
    EXPECT_TRUE(engine::Screen::isSleepAllowed());
}

TEST_F(Play, APlayLeftDuringTheIntroStillGetsItsStartingItems) {
    game.start();
    game.tap("NewGame");
    game.waitForScene("intro");
    // The game goes down in the middle of the intro, so the letter and the 100 stamps must be
    // handed out on the way to the desk and not depend on the intro's end.
    game.relaunch();
    steps::launchAndContinue(game, "home_desk");
    EXPECT_EQ(game.countOf("letter"), 1);
    EXPECT_EQ(game.textOf("Stamps"), "0000100");
}

TEST_F(Play, ANewGameAsksFirstAndReplacesNothingButTheCurrentPlay) {
    saveInSlot(0, 2, 777);
    game.start();
    game.tap("NewGame");
    game.tap("ReplacePlay/No");
    EXPECT_TRUE(game.heard("073_NO"));
    EXPECT_EQ(GateKeeper::loadAll().currentPlayData->stamp, 777);

    PlayerDataSet linkedMeanwhile = GateKeeper::loadAll();
    // The stored data changes while the title is already up. Starting a new game must build on
    // what is stored by then, or the link would be lost to an older copy.
    linkedMeanwhile.cloudID = "linked";
    GateKeeper::saveAll(linkedMeanwhile, true);
    engine::globals().set("Chapter", 4);
    game.tap("NewGame");
    game.tap("ReplacePlay/Yes");
    game.waitForScene("intro");

    const PlayerDataSet stored = GateKeeper::loadAll();
    // The new play has no stamps yet during the intro; its first 100 are there once the desk is
    // reached.
    EXPECT_EQ(stored.currentPlayData->stamp, 0);
    EXPECT_EQ(stored.playDatas.at(0).stamp, 777);
    EXPECT_EQ(stored.cloudID, "linked");
    EXPECT_EQ(game.global("Chapter"), 0);
}

TEST_P(PlayByEveryHand, ASlotIsLoadedInPlaceOfTheCurrentPlay) {
    saveInSlot(0, 2, 111);
    // This second save makes 222 the current play, so the 111 expected at the end can have come
    // from the first slot alone.
    saveInSlot(1, 3, 222);
    game.start();
    game.tap("LoadGame");
    const std::string savedAt = GateKeeper::loadAll().playDatas[0].lastSlotSave_DT.localText();
    EXPECT_THAT(game.textOf("Slot1"), HasSubstr("2. What the Clock Kept\n" + savedAt));
    EXPECT_THAT(game.textOf("Slot3"), HasSubstr("Empty"));
    EXPECT_FALSE(game.canPress("Slot3"));

    game.tap("Slot2");
    game.tap("ReplacePlay/No");
    game.tap("Slot1");
    game.tap("ReplacePlay/Yes");
    game.waitForStage("home_desk");
    EXPECT_EQ(game.play().stamp, 111);
}

TEST_F(Play, TheBackButtonTakesTheSlotsQuestionAwayAndThenTheSlots) {
    saveInSlot(0, 2, 111);
    game.start();
    game.tap("LoadGame");
    game.tap("Slot1");
    // South goes back one layer for each press: first the question closes, then the list of slots.
    // East is the button that confirms.
    game.press(GamepadButton::South);
    EXPECT_FALSE(game.isShown("ReplacePlay"));
    EXPECT_TRUE(game.canPress("Slot1")) << "as the question's Cancel, back to the slots";
    game.press(GamepadButton::South);
    EXPECT_FALSE(game.isShown("SavedRounds"));
    EXPECT_TRUE(game.canPress("Continue"));
}

TEST_F(Play, TheDPadFindsNewGameOnAFreshTitle) {
    game.start();
    game.waitUntil("the title has faded in", [&] { return game.canPress("NewGame"); });
    game.press(GamepadButton::DpadDown);
    game.press(GamepadButton::East);
    game.waitForScene("intro");
}

TEST_F(Play, SavesThatCannotBeReadAreSetAsideAndTheTitleNamesTheirFileOnce) {
    const std::filesystem::path store = game.dataFolder() / engine::Preferences::fileName;
    // The callback spoils the file as part of the relaunch, so the next run meets text where it
    // expects its database.
    game.relaunch([&] { tools::writeFile(store, "this is not a database, whatever it is"); });
    game.start();
    EXPECT_THAT(game.takeErrors(), testing::ElementsAre(HasSubstr("set aside")));
    game.waitUntilShown("SetAsideNotice");
    EXPECT_TRUE(game.shows("The saves could not be read."));
    EXPECT_TRUE(game.shows(store.string() + ".damaged-1"));
    EXPECT_FALSE(game.canPress("NewGame"));
    game.tap("SetAsideNotice/Yes");
    EXPECT_FALSE(game.isShown("SetAsideNotice"));

    // Going to the credits and back brings the title up a second time, which must not repeat a
    // notice that has been answered.
    game.tap("Extras/Credits");
    game.waitForScene("credits");
    game.tap("Skip");
    game.waitUntil("the title has faded in", [&] { return game.canPress("NewGame"); });
    EXPECT_FALSE(game.isShown("SetAsideNotice"));
}

TEST_P(PlayByEveryHand, TheTitleLeadsToTheCommunityAndToTheCreditsAndBack) {
    game.start();
    game.tap("Community");
    EXPECT_THAT(game.machine.openedUrls, testing::ElementsAre(GateKeeper::configuration().discordPath));
    game.tap("Extras/Credits");
    game.waitForScene("credits");
    game.tap("Skip");
    // Skipping does not end the credits at once: the screen is still kept awake here, and sleep is
    // allowed again by the time the menu is back.
    EXPECT_FALSE(engine::Screen::isSleepAllowed());
    game.wait(2.5F);
    EXPECT_TRUE(game.isShown("TitleMenu"));
    EXPECT_TRUE(engine::Screen::isSleepAllowed());
}

}  // namespace
}  // namespace Kelvara::tolvane
