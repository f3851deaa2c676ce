/*
 * Taps things lying in a stage and follows them into the bag, the purse and the play data, then
 * returns to the stage to see what is gone. LostProperty enters a stage made for these cases, and
 * comeAgain loads it anew so that its objects are rebuilt from the play data. The market tests do
 * the same with a board of posters, which is seen both from afar and close up.
 */
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Items/Inventory.h"
#include "Scripts/Utils/SoundLibrary.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Each entry to this stage reports one error, for a pickup whose item is unknown. Both ways in
// therefore end by taking that error and checking that it is the only one.
class LostProperty : public Play {
protected:
    void SetUp() override {
        game.continueIn("lost_property");
        expectTheMysteryReported();
    }
    void comeAgain() {
        GameSystem::moveStage("lost_property", 0);
        game.run();
        game.waitForStage("lost_property");
        expectTheMysteryReported();
    }
    void expectTheMysteryReported() {
        EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("mystery : ItemID is not found")));
    }
};

TEST_F(LostProperty, APickupShowsItsItemAndThenSaysHowMany) {
    game.tap("fortune");
    // The 1,500 are added to the starting 100 at the tap, while the item is still on display. The
    // message with the amount comes after the display is closed.
    EXPECT_EQ(game.play().stamp, 1600);
    EXPECT_FALSE(game.tryFind("Purse"));
    EXPECT_FALSE(game.shows("1,500"));
    EXPECT_EQ(game.textOf("ItemInfo/Caption/Name"), "Stamps");
    game.tap("ItemInfo/Close");
    game.waitForText("Stamps</b> x 1,500");
    // Stamps go to the counter, so the text must not send the player to the bag.
    EXPECT_THAT(readOn(game), AllOf(HasSubstr("counter"), Not(HasSubstr("bag"))));

    game.tap("mystery");
    // With no item to give, the pickup stays where it is and the controls remain usable.
    EXPECT_TRUE(game.tryFind("mystery"));
    EXPECT_TRUE(game.canPress("LeftPanel/Bag"));
}

TEST_F(LostProperty, OnlyARepeatablePickupComesBackAndItGivesAgain) {
    for (const char* target : {"fortune", "refill", "unnamed"}) pickUp(game, target);
    comeAgain();
    for (const char* gone : {"fortune", "Purse", "unnamed"}) EXPECT_FALSE(game.tryFind(gone)) << gone;
    pickUp(game, "refill");
    // One from each of the two pickups of the refill.
    EXPECT_EQ(game.countOf("oil"), 2);
    // The refill was taken twice and is listed once. The unnamed pickup stays away too, yet has no
    // entry here.
    EXPECT_THAT(game.play().pickupedIDs, ElementsAre("fortune", "refill"));
}

TEST_F(LostProperty, ACylinderShowsItsLabelWhichTheClosedBagLeavesAlone) {
    game.tap("cylinder");
    // The bag is not open at this point, and closing it must not take away the label that is.
    Inventory::instance->close();
    game.run(2);
    EXPECT_TRUE(game.shows("Rain on the roof"));
    game.tap("ItemInfo/Close");
    // The lamp marks the end of the script, which has to wait for the label and then for the
    // message.
    EXPECT_FALSE(game.isShown("Lamp"));
    readOn(game);
    EXPECT_TRUE(game.isShown("Lamp"));
}

TEST_F(LostProperty, AScriptWaitsForAPageAndForAMusicBox) {
    game.tap("Guide");
    game.waitForText("Dyer’s Recipe");
    // Gives the script time to run on by mistake; the carousel must still wait for the page to be
    // closed.
    game.wait(1);
    EXPECT_FALSE(game.isShown("Carousel"));
    game.tap("ItemInfo/Close");
    game.waitUntilShown("Carousel");
    EXPECT_TRUE(game.hears("box_lullaby"));
    // The stage music is muted while the box plays. Both the carousel and the mute have to be gone
    // when the script goes on to the lamp.
    EXPECT_TRUE(SoundLibrary::isBGMMuted);
    game.waitUntilShown("Lamp");
    EXPECT_FALSE(game.isShown("Carousel"));
    EXPECT_FALSE(SoundLibrary::isBGMMuted);
}

TEST_P(PlayByEveryHand, ThePosterBoardIsStrippedAndTheCollectorPaysOnceToLook) {
    game.continueIn("market");
    game.drive("up");
    // The stamps cannot be reached while the posters are up, which is why they come last in the
    // list below.
    EXPECT_FALSE(game.canPress("board_stamps"));
    for (const char* target : {"poster_ferry", "poster_toys", "poster_pictures", "poster_torn", "board_stamps"})
        pickUp(game, target);
    EXPECT_EQ(game.countOf("poster_pictures"), 1);
    EXPECT_EQ(game.play().stamp, 150);

    game.drive("back");
    game.drive("east");
    for (int visit = 0; visit < 2; ++visit) {
        game.tap("Collector");
        readOn(game);
        // The first visit raises 150 to 200, and the second must leave it there.
        EXPECT_EQ(game.play().stamp, 200);
    }
}

// The same posters appear twice, close up where they are taken and in the wide view. The wide view
// has to follow what was taken, poster by poster.
TEST_F(Play, TheMarketsBoardShowsOnlyThePostersLeftOnIt) {
    game.continueIn("market");
    for (const char* poster : {"poster_ferry", "poster_toys", "poster_pictures"})
        EXPECT_TRUE(game.isShown(fmt::format("NoticeBoard/{}", poster))) << poster;
    game.drive("up");
    pickUp(game, "poster_ferry");
    pickUp(game, "poster_pictures");
    game.drive("back");
    EXPECT_FALSE(game.isShown("NoticeBoard/poster_ferry"));
    EXPECT_TRUE(game.isShown("NoticeBoard/poster_toys"));
    EXPECT_FALSE(game.isShown("NoticeBoard/poster_pictures"));
}

}  // namespace
}  // namespace Kelvara::tolvane
