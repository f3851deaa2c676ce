/*
 * Makes saving fail while the game runs and checks what the player is told and offered. An
 * OtherWriter on the preferences file stands for a second copy of the game; saves fail while it
 * exists and succeed again once its block ends. Many tests therefore depend on where that object
 * is created and destroyed. The notice has two forms: a plain one for a failed save, and a
 * question with a second button when the window is being closed. The errors are taken at the end
 * to show that a run of failures is logged once.
 */
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Tests/Support/OtherWriter.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The reason shown to the player, the same whether a save fails during play or the saves are
// refused at the start.
constexpr std::string_view inUse = "Another copy of the game is using the saves.";

/// Closes the window in the scene while saves fail: the game asks first, and the player keeps playing.
void closeAndKeepPlaying(Game& game, const std::string& scene) {
    game.waitForScene(scene);
    game.closeWindow();
    game.waitUntilShown("SaveNotice/No");
    // The close request must be held back until the player has answered.
    EXPECT_FALSE(game.hasQuit()) << scene;
    // In this form of the notice Yes means to keep playing, and No quits without saving.
    game.tap("SaveNotice/Yes");
}

TEST_F(Play, ASaveThatFailsIsToldOnceAndSaveAndQuitStaysUntilOneSucceeds) {
    // An amount to recognise after the relaunch, when it proves that the last save reached the
    // disk.
    game.continueIn("home_desk", 0, {.stamps = 42});
    {
        const OtherWriter otherCopy(game.dataFolder() / engine::Preferences::fileName);
        // Changing the stage saves, even when the target is the stage already open.
        GameSystem::moveStage("home_desk", 0);
        game.waitForStage("home_desk");
        game.waitUntilShown("SaveNotice");
        EXPECT_TRUE(game.shows(inUse));
        EXPECT_FALSE(game.canPress("RightPanel/Menu"));
        game.tap("SaveNotice/Yes");

        GameSystem::moveStage("home_desk", 0);
        game.waitForStage("home_desk");
        // Gives a second notice time to appear. A repeated failure of the automatic save stays
        // silent, so as not to interrupt at each stage.
        game.wait(2);
        EXPECT_FALSE(game.isShown("SaveNotice")) << "Told again while saving still fails.";

        // Here the player has asked for a save, so the failure is told again, and the title must
        // not load over unsaved play.
        game.tap("RightPanel/Menu");
        game.tap("SaveAndQuit");
        game.wait(1);
        EXPECT_TRUE(game.isShown("SaveNotice") && game.shows(inUse));
        EXPECT_FALSE(engine::scenes().isLoaded("title"));
        game.tap("SaveNotice/Yes");
    }
    // Three saves have failed by now, but one error is logged for the whole run.
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("Could not save")));

    // The file is free again, so the same button now saves and leads to the title.
    game.tap("RightPanel/Menu");
    game.tap("SaveAndQuit");
    game.waitForScene("title");
    game.relaunch();
    EXPECT_EQ(GateKeeper::loadCurrentPlay().stamp, 42);
}

TEST_F(Play, ASlotSaveIsCalledOnFileOnlyOnceItHasReachedTheDisk) {
    game.continueIn("home_desk", 0, {.stamps = 42});
    {
        const OtherWriter otherCopy(game.dataFolder() / engine::Preferences::fileName);
        game.tap("Typewriter");
        game.tap("SaveSlots/Slot1");
        game.waitUntilShown("SaveNotice");
        game.tap("SaveNotice/Yes");
        // The text must not promise more than happened: the slot is filled in the game but not yet
        // on the disk.
        EXPECT_THAT(steps::readOn(game), AllOf(HasSubstr("waiting to be saved"), Not(HasSubstr("on file"))));
    }
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("Could not save")));
    game.tap("Typewriter");
    game.tap("SaveSlots/Slot1");
    // This time a question comes before the save, which the first attempt on the slot did not
    // bring.
    steps::answer(game, true);
    EXPECT_THAT(steps::readOn(game), HasSubstr("on file"));
}

TEST_F(Play, ClosingTheWindowWhileSavesFailAsksFirstAndASecondCloseQuits) {
    // Plays one way of answering the question raised by a close. The file stays blocked until the
    // answer is done, and the relaunch gives the next case a fresh game.
    const auto closeWhileSavesFail = [&](const std::function<void()>& answer) {
        game.continueIn("home_desk");
        {
            const OtherWriter otherCopy(game.dataFolder() / engine::Preferences::fileName);
            game.closeWindow();
            EXPECT_FALSE(game.hasQuit());
            game.waitUntilShown("SaveNotice/No");
            EXPECT_TRUE(game.shows(inUse) && game.shows("Keep playing") && game.shows("Quit without saving"));
            answer();
        }
        EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("Could not save")));
        game.relaunch();
    };
    closeWhileSavesFail([&] {
        game.tap("SaveNotice/Yes");
        // Keeping on playing must also withdraw the close request, or the game would quit later
        // without being asked.
        EXPECT_FALSE(game.isShown("SaveNotice") || game.hasQuit());
        game.tap("RightPanel/Menu");
        game.tap("SaveAndQuit");
        game.waitUntilShown("SaveNotice");
        // The notice is reused here after having served as a question, so its second button and
        // texts must have been put away.
        EXPECT_FALSE(game.shows("Keep playing") || game.isShown("SaveNotice/No")) << "Asked, though not closing.";
        game.tap("SaveNotice/Yes");
        game.closeWindow();
        game.waitUntilShown("SaveNotice/No");
        game.tap("SaveNotice/No");
        EXPECT_TRUE(game.hasQuit());
    });
    closeWhileSavesFail([&] {
        // The question is still open; a second close counts as the answer to quit.
        game.closeWindow();
        EXPECT_TRUE(game.hasQuit());
    });

    game.continueIn("home_desk");
    game.closeWindow();
    EXPECT_TRUE(game.hasQuit()) << "A close that saves asks nothing.";
}

TEST_F(Play, ClosingTheWindowDuringTheEndingAndTheCreditsWhileSavesFailAsksToo) {
    game.continueIn("far_bank", 0, {.items = {{"scrap_number", 1}, {"scrap_street", 1}, {"scrap_name", 1}}});
    game.drive("east");
    // Created after the drive, so that the saves on the way still succeed and the first failure
    // falls in the ending.
    const OtherWriter otherCopy(game.dataFolder() / engine::Preferences::fileName);
    steps::deliverLetter(game);
    closeAndKeepPlaying(game, "ending");
    game.tap("Ending/Next");
    closeAndKeepPlaying(game, "credits");
    game.closeWindow();
    // The first close raises the question again, and the second quits without an answer.
    game.closeWindow();
    EXPECT_TRUE(game.hasQuit());
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("Could not save")));
}

TEST_F(Play, ClosingTheWindowDuringTheIntroAndTheOpeningWhileSavesFailAsksToo) {
    game.start();
    game.waitForScene("title");
    game.wait(3);  // What the title stores when it opens has reached the disk.
    {
        const OtherWriter otherCopy(game.dataFolder() / engine::Preferences::fileName);
        game.tap("NewGame");
        // Each scene asks for itself, although an earlier question was answered. Skipping on to
        // the next must still work afterwards.
        for (const std::string scene : {"intro", "opening"}) {
            closeAndKeepPlaying(game, scene);
            game.tap("Skip");
        }
        game.waitForStage("home_desk");
    }
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("Could not save")));
}

TEST_F(Play, AtTheTitleASettingThatCannotBeSavedIsToldToo) {
    game.start();
    game.waitForScene("title");
    game.tap("Extras/Options");
    game.wait(3);  // What the title stores when it opens has reached the disk.
    // Held to the end of the test, so the notice can only be dismissed, not resolved by a later
    // save.
    const OtherWriter otherCopy(game.dataFolder() / engine::Preferences::fileName);
    game.tap("Phone/HideToasts");
    game.waitUntilShown("SaveNotice");
    EXPECT_TRUE(game.shows(inUse));
    game.press(engine::Key::Escape);  // Over the options, which the keyboard cannot walk, Escape is the way out.
    EXPECT_FALSE(game.isShown("SaveNotice"));
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("Could not save")));
}

TEST_F(Play, SavesThatCannotBeKeptAreToldAtStartWhereOnlyQuittingIsOffered) {
    // Optional because the folder is taken inside the callback below and must still be held after
    // it returns.
    std::optional<engine::DataFolder> otherCopy;
    game.relaunch([&] { otherCopy.emplace(game.dataFolder()); });
    game.start();
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("already running")));
    game.waitUntilShown("NoSaves");
    EXPECT_TRUE(game.shows(inUse));
    // Time enough for the title to appear behind the notice, which must not happen.
    game.wait(3);
    EXPECT_FALSE(engine::scenes().isLoaded("title"));
    game.tap("NoSaves/Yes");
    EXPECT_TRUE(game.hasQuit());
}

}  // namespace
}  // namespace Kelvara::tolvane
