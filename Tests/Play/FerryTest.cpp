/*
 * Plays the ferry between ferry_dock and far_dock: what the Ferryman asks before the ship sails,
 * what the crossing changes, and at which dock the ship is shown. A mainspring or a fare of 200
 * stamps opens the way. The last case leaves the story aside and sets the dock's saved values by
 * hand.
 */
#include "Engine/Script/Variables.h"
#include "Scripts/SceneControllers/Special/SceneController_ShipDock.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Works.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;
using testing::HasSubstr;

TEST_P(PlayByEveryHand, TheMainspringBuysTheCrossingBothWays) {
    game.continueIn("ferry_dock", 0, {.items = {{"mainspring", 1}}, .globals = {{"Chapter", 4}}, .gas = 3});
    game.drive("east");
    EXPECT_FALSE(game.canPress("navi_arrow_east"));
    game.tap("Ferryman");
    readOn(game);
    // Showing the mainspring fills the gas from 3 to 10, and it is not taken away.
    EXPECT_EQ(game.play().gas.value, 10);
    EXPECT_EQ(game.countOf("mainspring"), 1);

    crossByFerry(game);
    EXPECT_TRUE(game.heard("ship_horn"));
    watchChapterCard(game);
    EXPECT_EQ(game.global("Chapter"), 5);
    receiveFrom(game, "Child");
    EXPECT_EQ(game.countOf("scrap_name"), 1);
    // Two stops out and two back to the dock, to see that the ship has waited.
    for (const char* arrow : {"east", "east", "west", "west"}) game.drive(arrow);
    EXPECT_TRUE(game.isShown("Ship")) << "it waits while the cart is in Lantern Row";
    game.tap("Ferryman");
    readOn(game);
    EXPECT_EQ(game.play().gas.value, 10);

    crossByFerry(game);
    EXPECT_TRUE(game.isShown("Ship"));
    EXPECT_TRUE(game.canPress("navi_arrow_east"));
}

TEST_F(Play, TheFerrymanWantsAStreetAndHisWholeFare) {
    game.continueIn("ferry_dock", 0, {.stamps = 199, .globals = {{"Chapter", 3}}});
    game.drive("east");
    game.tap("Ferryman");
    EXPECT_THAT(readOn(game), HasSubstr("No street"));

    engine::globals().set("Chapter", 4);
    // Called three times: one stamp short of the fare, then with enough but unwilling, then
    // willing. Only the last may take the stamps, so 200 falls to 0 exactly once.
    const auto offer = [&](bool isWilling) {
        game.tap("Ferryman");
        answer(game, isWilling);
        return readOn(game);
    };
    EXPECT_THAT(offer(true), HasSubstr("not 200"));
    game.play().stamp = 200;
    EXPECT_THAT(offer(false), HasSubstr("No hurry"));
    EXPECT_FALSE(game.canPress("navi_arrow_east"));
    EXPECT_THAT(offer(true), HasSubstr("as often as you like"));
    EXPECT_EQ(game.play().stamp, 0);
    game.tap("navi_arrow_east");
    game.wait(1.3F);
    game.waitForStage("far_dock");

    // Left on the far side, the ship is home again when the play resumes.
    game.relaunch();
    launchAndContinue(game, "ferry_dock");
    game.drive("east");
    // There are no stamps left, so this crossing also shows that the fare is paid for good.
    crossByFerry(game);
}

TEST_F(Play, TheShipIsWhereItWasLeft) {
    struct Case {
        bool isHomeDock;
        int saved, lastDock;
        bool isShown;
    };
    game.continueIn("ferry_dock");
    const auto dock = game.find("Ship")->getInParents<SceneController_ShipDock>();
    dock->dockNumber = 2;
    // The ship is shown when the number that counts equals dockNumber, here 2. At the home dock
    // the last dock counts unless it is -1, when the saved one does: 2 saved with 1 last hides the
    // ship, and 3 saved with 2 last shows it. At the other dock the saved number counts.
    for (const Case& c : {Case{true, 2, -1, true}, Case{true, 3, -1, false}, Case{true, 2, 1, false},
                          Case{true, 3, 2, true}, Case{false, 2, 1, true}, Case{false, 0, 1, false}}) {
        dock->isHomeDock = c.isHomeDock;
        game.play().saveScriptVal(dock->saveKey, c.saved);
        PlayDataSet::saveScriptSystemWorkVal(dock->saveKey_work, c.lastDock);
        // Entering again makes the dock decide anew from the values just set, without loading the
        // stage.
        dock->onEnter(false);
        EXPECT_EQ(game.isShown("Ship"), c.isShown) << c.isHomeDock << ' ' << c.saved << ' ' << c.lastDock;
    }
}

}  // namespace
}  // namespace Kelvara::tolvane
