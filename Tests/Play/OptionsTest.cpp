/*
 * Plays the options screen as a player would, from the title and from the menu in the game, and
 * compares taps and drags with what the mixer, the Universe flags and the screen then hold. A
 * relaunch stands between setting and reading back, so the later checks see stored values and not
 * those left in memory. The Options fixture serves the tests that begin inside a stage, with
 * openInGame as the shared way in. The later tests cover how the panel gives way: to a closed
 * manual, to a message and to a cover held by another window.
 */
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/UI/Base/Guards.h"
#include "Scripts/UI/Menus/UIOption.h"
#include "Scripts/UI/Overlays/SidePanelCover.h"
#include "Scripts/Utils/MusicMute.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using engine::GamepadButton;
using engine::Screen;
using Levels = std::vector<float>;

// In decibels and in the order in which levels() reads the groups: Master, BGM, Movie, SE, UI.
const Levels defaultLevels{0, -10, -10, 0, 0};

// Reads the mixer rather than the sliders, so a comparison shows what is really applied. The order
// of the group names is the order of every Levels list here.
Levels levels() {
    Levels all;
    for (const char* group : {"Master", "BGM", "Movie", "SE", "UI"}) all.push_back(engine::mixer().decibels(group));
    return all;
}

void openFromTitle(Game& game) {
    game.start();
    game.waitForScene("title");
    game.tap("Extras/Options");
}

TEST_P(PlayByEveryHand, EachOptionWorksAtOnceAndIsFoundAgainAfterARelaunch) {
    openFromTitle(game);
    EXPECT_EQ(levels(), defaultLevels);
    // The options lie over the title, so its buttons must not react. The desktop layout and the
    // vibration switch stay hidden in this setup.
    EXPECT_FALSE(game.canPress("NewGame") || game.isShown("Phone/Vibration") || game.isShown("Desktop"));

    game.drag("Phone/master", {200, 0});
    game.drag("Phone/music", {100, 0});
    game.drag("Phone/movies", {-400, 0});
    game.tap("Phone/effects");
    // The numbers fit a drag that begins at the middle of a slider, where a plain tap gives -30
    // and 100 units are worth 10 dB: 200 gives -10 and 100 gives -20. By that scale -400 would be
    // -70, but the slider ends at -60. The one effects slider sets both SE and UI.
    const Levels chosen{-10, -20, -60, -30, -30};
    EXPECT_EQ(levels(), chosen);
    game.tap("Phone/HideToasts");
    game.tap("Phone/Clockwise");
    game.tap("Phone/Language");
    game.tap("日本語");
    // A label in the chosen language shows that the switch needs no relaunch.
    game.waitForText("全体の音量");

    game.relaunch();
    openFromTitle(game);
    EXPECT_EQ(levels(), chosen);
    EXPECT_TRUE(Universe::isToastDisable && Universe::isOriginalRotation);
    EXPECT_TRUE(game.isShown("Phone/HideToasts/Mark") && game.isShown("Phone/Clockwise/Mark"));
    EXPECT_EQ(engine::trim(game.textOf("Phone/Language")), "日本語");

    // Reset must reach the mixer at once, just as the sliders do.
    game.tap("Phone/Reset");
    EXPECT_EQ(levels(), defaultLevels);
    game.tap("Settings/Close");
    EXPECT_TRUE(game.canPress("NewGame"));
}

class Options : public Play {
protected:
    void openInGame() {
        game.continueIn("home_desk");
        game.tap("RightPanel/Menu");
        game.tap("ToOptions");
    }
};

TEST_F(Options, MutedMusicTakesUpANewVolumeOnlyWhenItReturns) {
    // Stored before the game is continued, so that loading meets a value above the slider's top.
    // Master then comes out as 0, not 12.
    GateKeeper::saveAudioMasterVolume(12);
    openInGame();
    EXPECT_EQ(levels(), defaultLevels) << "a stored volume is kept within its slider";
    {
        // The mute lasts as long as this object. The tap stores a new volume while BGM stays
        // silent, and the end of the block lets the mixer take up the -30.
        const MusicMute mute;
        game.tap("Phone/music");
        EXPECT_EQ(engine::mixer().decibels("BGM"), engine::Mixer::silentDecibels);
    }
    EXPECT_EQ(engine::mixer().decibels("BGM"), -30);
}

TEST_F(Options, ANewResolutionStaysOnlyIfItIsConfirmedInTime) {
    openInGame();
    // The layouts are swapped by hand, because the phone layout is the one shown here and the
    // resolution controls belong to the other.
    UIOption::instance->layoutSP->setShown(false);
    UIOption::instance->layoutWin->setShown(true);
    game.tap("Desktop/Vibration");
    // The starting value is left open: the test asks that the stored value, the flag and the mark
    // agree after the tap.
    EXPECT_EQ(GateKeeper::loadVibrationEnable(), Universe::isVibrationEnable);
    EXPECT_EQ(game.isShown("Desktop/Vibration/Mark"), Universe::isVibrationEnable);

    const engine::Resolution before = Screen::resolution();
    const std::string listed = game.textOf("Desktop/Resolution");
    // Applies the small resolution and leaves the question open. The 10 on the countdown is
    // checked on each call, so a later try cannot inherit the rest of an earlier one.
    const auto trySmallest = [&] {
        game.tap("Desktop/Resolution");
        game.tap("1280 x 720 : 60Hz");
        game.tap("ChangeResolution");
        EXPECT_EQ(Screen::height(), 720);
        EXPECT_EQ(engine::trim(game.textOf("Countdown")), "10");
    };
    trySmallest();
    // With about 0.4 seconds left the text already reads 0 while the question is still open.
    // Another 0.5 seconds passes the ten, and the old resolution returns.
    game.wait(9.6F);
    EXPECT_EQ(engine::trim(game.textOf("Countdown")), "0");
    game.wait(0.5F);
    EXPECT_EQ(Screen::resolution(), before);
    // The list entry has to go back together with the screen, or it would name a resolution that
    // is not in use.
    EXPECT_EQ(game.textOf("Desktop/Resolution"), listed);

    trySmallest();
    game.tap("KeepResolution/No");
    EXPECT_EQ(Screen::resolution(), before);

    trySmallest();
    game.tap("KeepResolution/Yes");
    // Longer than the ten seconds, so a countdown still running behind the closed question would
    // show itself by undoing the change.
    game.wait(11);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(game.isShown("KeepResolution"));
}

TEST_F(Options, TheFishingManualsTaskEndsHoweverThePanelIsClosed) {
    game.continueIn("home_desk");
    for (const bool isByNoButton : {true, false}) {
        // The task stays unfinished while the manual is open, and both ways of closing it must
        // finish it. A way that did not would leave a waiting script stuck.
        auto reading = UIOption::instance->openManual_Fishing_Task();
        game.wait(2);
        EXPECT_TRUE(game.isShown("FishingManual") && !game.isShown("CommonManual") && !reading.isDone());
        isByNoButton ? game.press(GamepadButton::South) : game.tap("Help/Close");
        game.run(2);
        EXPECT_TRUE(reading.isDone() && game.canPress("LeftPanel/Status"));
    }

    // Opened from the options and not by the task, a manual takes the options with it when its
    // close button is tapped.
    game.tap("RightPanel/Menu");
    game.tap("ToOptions");
    game.tap("Phone/Manuals/common");
    game.tap("Help/Close");
    EXPECT_FALSE(UIOption::instance->isOpen) << "the close button serves the other manuals as before";
}

TEST_F(Options, TheyMakeWayForAMessageThatArrivesByItself) {
    game.beginIn("dye_presses");
    game.tap("RightPanel/Menu");
    game.tap("ToOptions");
    // Asserted, since the rest would prove nothing if the options had not been open when the
    // message came.
    ASSERT_TRUE(UIOption::instance->isOpen);
    game.waitForText("Danger!");
    game.tap("MessageWindow/Next");
    // The menu button answers again only if neither the options nor the message has left a cover
    // behind.
    game.tap("RightPanel/Menu");
}

TEST_F(Options, ClosingThemWhenTheyAreClosedLeavesAnotherWindowsCoverUp) {
    game.continueIn("home_desk");
    // Stands for another window that holds the cover. Closing options that are not open must not
    // release a request they did not make.
    const CoverRequest another(-1);
    UIOption::instance->close();
    EXPECT_TRUE(SidePanelCover::getSidePanelCovered());
}

}  // namespace
}  // namespace Kelvara::tolvane
