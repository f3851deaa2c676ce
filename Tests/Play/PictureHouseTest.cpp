/*
 * Watches films in the picture house and checks what they cost, when that is charged and what they
 * leave behind. Play data and the gauge on the screen are read separately, since during a spoiled
 * reel the gauge runs ahead of the data. The remaining tests break into a film, by a second film
 * or a change of stage, and follow the projectionist's gift through the save made before the
 * credits.
 */
#include "Engine/Core/Time.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Overlays/MoviePlayer.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Pictures.h"

namespace Kelvara::tolvane {
namespace {

constexpr int atSeats = 1;

// Takes the first of the projectionist's choices and returns the text read, whose opening tells
// which reels have been seen. The choices must already be on offer, so a first meeting has to be
// over.
std::string chat(Game& game) {
    game.tap("Projectionist");
    steps::choose(game, 1);
    return steps::readOn(game);
}

TEST_P(PlayByEveryHand, TheNewsreelIsWatchedOrSkippedForNothing) {
    game.continueIn("picture_house");
    game.drive("east");
    for (const bool skips : {false, true}) {
        const double start = engine::Time::now();
        steps::watchNewsreel(game, skips);
        // One comparison covers both rounds: watched in full the newsreel takes at least 15
        // seconds, skipped it takes less.
        EXPECT_EQ(engine::Time::now() - start < 15, skips);
        EXPECT_EQ(game.stop(), "seats");
        EXPECT_TRUE(game.canPress("RightPanel/Menu"));
    }
    // Leaves room for a small loss on the way, but not for the 20 that a reel costs.
    EXPECT_GT(game.play().ego.value, 98);
}

TEST_F(Play, ASpoiledReelCannotBeSkippedAndIsPaidForAtItsEnd) {
    // With the first meeting marked as done, the projectionist offers the choices at the first
    // tap.
    game.continueIn("picture_house", atSeats, {.variables = {{"picture_house|met", 1}}});
    game.use(Hand::gamepad);
    EXPECT_TRUE(chat(game).starts_with("You haven’t watched"));
    const float ego = game.play().ego.value;

    game.tap("Reel1");
    game.wait(2.4F);
    EXPECT_EQ(EgoGasGauge::instance->ego(), ego);
    // The button is pressed to skip the reel, and the checks below show it running on.
    game.press(engine::GamepadButton::East);
    game.wait(11.9F);
    // About 14.3 seconds in, the gauge shows half of the 20 gone, while the play data still holds
    // the full value.
    EXPECT_NEAR(EgoGasGauge::instance->ego(), ego - 10, 0.3) << "halfway through its window";
    EXPECT_EQ(game.play().ego.value, ego);
    EXPECT_NE(game.rumble(), engine::Rumble());
    EXPECT_FALSE(game.canPress("RightPanel/Menu") || game.canPress("Reel2"));

    game.wait(15);
    // Now the whole price is in the play data, and the rumble has stopped with the reel.
    EXPECT_FLOAT_EQ(game.play().ego.value, ego - 20);
    EXPECT_EQ(game.rumble(), engine::Rumble());
    EXPECT_EQ(game.play().loadScriptVal("picture_house|seen1", 0), 1);

    steps::watchReel(game, 3);
    steps::watchReel(game, 3);
    // Watching the same reel again is charged again: three showings at 20 make 60.
    EXPECT_FLOAT_EQ(game.play().ego.value, ego - 60);
    EXPECT_TRUE(chat(game).starts_with("The melting clock"));
    steps::watchReel(game, 2);
    EXPECT_TRUE(chat(game).starts_with("My beam"));

    // Four showings have cost 80, so the fifth takes the last of an ego that began near 100.
    steps::watchReel(game, 3);
    game.waitForStage("gameover");
}

TEST_F(Play, OverlappingMoviesLeaveNoPictureBehind) {
    game.continueIn("picture_house");
    MoviePlayer::instance->doPlay(engine::Template("newsreel"));
    game.wait(5);
    // Begins while the first film still runs. After both, the arrow and the menu must answer,
    // which a picture or cover left over would prevent.
    MoviePlayer::instance->doPlay(engine::Template("newsreel"));
    game.wait(11);
    EXPECT_TRUE(game.canPress("navi_arrow_east") && game.canPress("RightPanel/Menu"));
}

TEST_F(Play, AStageLeftMidMovieTakesItsMovieAlong) {
    game.continueIn("picture_house");
    game.drive("east");
    game.tap("navi_arrow_up");
    game.waitUntilShown("MovieFrame/Picture");
    // The move goes past the film's own ending, so its picture, sound and hold on the controls
    // must be cleared by the change of stage.
    GameSystem::moveStage("quay", 0);
    game.waitForStage("quay");
    EXPECT_FALSE(game.tryFind("MovieFrame/Picture"));
    EXPECT_FALSE(game.hears("newsreel"));
    EXPECT_TRUE(game.canPress("RightPanel/Menu"));
}

TEST_F(Play, TheProjectionistGivesAMusicBoxAndSavesBeforeTheStaffRoll) {
    game.continueIn("picture_house");
    game.tap("Orchestrion");
    game.wait(0.5F);
    EXPECT_TRUE(game.hears("box_waltz"));
    EXPECT_NE(game.find("Dancer1")->localAngles.y, 0);

    game.tap("Projectionist");
    // Talking stops the music, and the dancer returns exactly to the start instead of halting in
    // mid-turn.
    EXPECT_EQ(game.find("Dancer1")->localAngles.y, 0);
    steps::readOn(game);
    game.tap("Projectionist");
    steps::choose(game, 3);
    steps::answer(game, true);
    game.waitForScene("credits");

    game.relaunch();
    game.start();
    game.tap("Continue");
    game.waitForStage("home_desk");
    // The music box and its cylinder are counted after a relaunch. Both are there only if the save
    // was made before the credits took over.
    EXPECT_EQ(game.countOf("music_box") + game.countOf("cylinder_lullaby"), 2);
}

}  // namespace
}  // namespace Kelvara::tolvane
