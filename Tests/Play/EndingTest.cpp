/*
 * Plays the end of the story at the far bank, from handing over the letter to the credits and the
 * title. The play's variables decide which of two endings runs, and the cases tell them apart by
 * their text and music. The other cases cut across that path: they drive off during the talk, come
 * without the whole address, put Odile off, or rest on the bench meanwhile.
 */
#include "Scripts/Base/GateKeeper.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Trade.h"

namespace Kelvara::tolvane {
namespace {

using testing::HasSubstr;

// Door offers something to choose only when all three are held; with two of them its selector
// shows Nothing.
const Progress::Counts wholeAddress{{"scrap_number", 1}, {"scrap_street", 1}, {"scrap_name", 1}};

TEST_P(PlayByEveryHand, TheLetterIsDeliveredAndTheCreditsRollToTheTitle) {
    game.continueIn("far_bank", 0, {.items = wholeAddress, .globals = {{"Chapter", 5}}});
    game.drive("east");
    EXPECT_THAT(steps::deliverLetter(game), HasSubstr("Your frogs are well."));

    game.wait(7);
    EXPECT_FALSE(game.isShown("Ending/Next"));
    EXPECT_TRUE(game.shows("The cart rolls home alone"));
    // These words belong to the second ending, so their absence shows that the endings are not
    // mixed.
    EXPECT_FALSE(game.shows("two cups"));
    EXPECT_TRUE(game.hears("ending_letter"));
    EXPECT_TRUE(game.hears("water_loop"));
    steps::watchEndingAndCredits(game);

    // Read from the store and not from the running play, because Continue on the title has only
    // the stored one to resume.
    const PlayDataSet stored = GateKeeper::loadCurrentPlay();
    EXPECT_EQ(stored.playMakerIntGlobalVariables.valueOr("Chapter", 0), 11);
    EXPECT_EQ(stored.loadScriptVal("far_bank|delivered", 0), 1);
    EXPECT_EQ(stored.getAchievement("delivered").value, 1);
    game.tap("TitleMenu/Continue");
    game.waitForStage("home_desk");
    // Delivering does not use the letter up.
    EXPECT_EQ(game.countOf("letter"), 1);
}

TEST_P(PlayByEveryHand, OdileReadsTheLetterAgainForTheSecondEnding) {
    game.continueIn("far_bank", 0,
                    {.variables = {{"far_bank|delivered", 1}, {"home|yome", 1}}, .globals = {{"EndingKind", 1}}});
    game.tap("Odile");
    // The letter counts as delivered from the start, so Odile asks first and yes begins the
    // reading.
    steps::answer(game, true);
    EXPECT_THAT(steps::readOn(game), HasSubstr("fetch my pen"));

    game.waitForText("two cups");
    EXPECT_FALSE(game.shows("alone"));
    EXPECT_TRUE(game.hears("ending_home"));
    EXPECT_FALSE(game.hears("ending_letter"));
    steps::watchEndingAndCredits(game);
}

TEST_F(Play, DrivingAwayAsTheDawnBeginsGivesTheControlsBack) {
    game.continueIn("far_bank", 0, {.variables = {{"far_bank|delivered", 1}}});
    // The cart sets off before the talk begins, so the stage changes while the ending holds the
    // controls.
    game.tap("navi_arrow_west");
    game.tap("Odile");
    steps::answer(game, true);
    steps::readOn(game);
    // Proves that the controls were locked. Without it the last check would pass even if the
    // ending had never begun.
    ASSERT_TRUE(game.isShown("InputBlocker"));
    game.waitForStage("far_dock");
    EXPECT_TRUE(game.canPress("RightPanel/Menu"));
}

TEST_F(Play, TheLetterNeedsItsWholeAddress) {
    game.continueIn("far_bank", 0, {.items = {{"scrap_number", 1}, {"scrap_street", 1}}});
    game.drive("east");
    game.tap("Door");
    EXPECT_TRUE(game.isShown("ItemSelector/Nothing"));
    game.tap("ItemSelector/No");
    game.tap("Nameplate");
    EXPECT_THAT(steps::readOn(game), HasSubstr("The child on the dock"));
    EXPECT_FALSE(game.isShown("Odile"));
}

TEST_F(Play, TheLetterCanWaitWhileTheDriverRestsOnTheBench) {
    game.continueIn("far_bank", 0, {.items = wholeAddress, .ego = 20});
    game.drive("east");
    steps::useItemAt(game, "Door");
    // Saying no must leave the letter undelivered, for Odile asks again at the end of the case.
    steps::answer(game, false);
    EXPECT_THAT(steps::readOn(game), HasSubstr("No hurry"));

    game.tap("Bench");
    steps::answer(game, true);
    game.waitForText("You count");
    steps::readOn(game);
    // The rest brings ego from 20 up to 100.
    EXPECT_EQ(game.play().ego.value, 100);

    game.tap("Odile");
    EXPECT_THAT(steps::readOn(game), HasSubstr("Shall I read it now?"));
}

TEST_F(Play, OdileIsHeardOutBeforeTheBenchSpeaksOfTheRestThatTheLetterInterrupted) {
    game.continueIn("far_bank", 0, {.items = wholeAddress, .ego = 20});
    game.drive("east");
    game.tap("Bench");
    steps::answer(game, true);
    game.waitUntil("the blackout lifts", [&] { return game.canPress("Door"); });
    steps::useItemAt(game, "Door");
    game.wait(2);  // Odile's first page is still showing when the rest is over.
    steps::answer(game, false);
    const std::string said = steps::readOn(game);
    // The order is the point: Odile's answer must come in full before the bench reports the rest,
    // although the rest is over while the talk is still open.
    EXPECT_THAT(said, testing::MatchesRegex("(.|\n)*No hurry(.|\n)*You count(.|\n)*"));
    EXPECT_EQ(game.play().ego.value, 100);

    // The interrupted and declined delivery can still be made afterwards.
    EXPECT_THAT(steps::deliverLetter(game), HasSubstr("Your frogs are well."));
}

}  // namespace
}  // namespace Kelvara::tolvane
