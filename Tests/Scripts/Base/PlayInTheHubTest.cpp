/*
 * Checks what a play does inside a running game: saving when minimised, variables across a stage
 * move, tallies, and the gauge on screen. Each test begins in the same stage and changes the live
 * play through the reference from game.play().
 */
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/ItemLibrary.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/UI/Widgets/EgoGasGauge.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

class PlayInTheHub : public Play {
protected:
    PlayInTheHub() { game.continueIn("long_street"); }
};

TEST_F(PlayInTheHub, GoingToTheBackgroundSavesIt) {
    game.play().stamp = 4321;
    game.minimiseBriefly();
    EXPECT_EQ(GateKeeper::loadCurrentPlay().stamp, 4321);
}

TEST_F(PlayInTheHub, EachKindOfVariableLastsAsLongAsItsStore) {
    PlayDataSet& play = game.play();
    // One name goes into four stores with four different values, so a mix-up between any two of
    // them would show.
    play.saveScriptVal("street|seen", 1);
    play.saveScriptVal("street|seen", 2, true);
    play.saveScriptSystemWorkVal("street|seen", 3);
    play.saveScriptVal("street|seen", "twice", true);
    const auto values = [&] {
        return std::tuple(play.loadScriptVal("street|seen", -1), play.loadScriptVal("street|seen", -1, true),
                          play.loadScriptSystemWorkVal("street|seen", -1), play.loadScriptVal("street|seen", ""));
    };
    EXPECT_EQ(values(), std::tuple(1, 2, 3, "twice"));

    // Entering the stage again drops just the number saved with `true`, which falls back to -1.
    // The system value and the text outlast the move.
    GameSystem::moveStage("long_street", 0);
    game.waitForStage("long_street");
    EXPECT_EQ(values(), std::tuple(1, -1, 3, "twice"));
}

TEST_F(PlayInTheHub, CrabsAndFrogsAreTalliedInFullAndStayInTheHistory) {
    constexpr int largest = std::numeric_limits<int>::max();
    PlayDataSet& play = game.play();
    for (const bool isCrab : {true, false}) {
        const auto& catalogue = ItemLibrary::getItemLibrary();
        // Both kinds share a category, and tier 1 is what marks a crab.
        const auto item = std::ranges::find_if(catalogue, [&](const ItemDataSet& row) {
            return row.category == ItemCategory::AquaticMachinery && (row.yome1Tier == 1) == isCrab;
        });
        ASSERT_NE(item, catalogue.end());
        BelongingDataSet::addItem(play.Items, {item->id, 5});
        // Crabs come to 5 + 5000 = 5005. For frogs, 5 + 2147483647 would overflow, so the tally
        // has to stop at the largest int.
        BelongingDataSet::addItem(play.Items, {item->id, isCrab ? 5000 : largest});
        // Giving items away must not shorten the history, which lists the id once in spite of two
        // additions.
        BelongingDataSet::subItem(play.Items, {item->id}, true);
        EXPECT_EQ(std::ranges::count(play.haveObtainedItemIDs, item->id), 1);
    }
    EXPECT_EQ(std::pair(play.crabCount, play.frogCount), std::pair(5005, largest));
}

TEST_F(PlayInTheHub, TheGaugesShowEveryChange) {
    PlayDataSet& play = game.play();
    play.playMakerIntGlobalVariables = {{"Stage", 5}, {"ReserveTank", 1}};
    // The order matters: the globals are loaded, the maxima are worked out from them, and only
    // then does 500 fill the gauges to 200 and 13. Filled earlier, they would stop at the old
    // maxima.
    play.loadScriptAllGlobalVal();
    play.updateUpgradeStage();
    play.updateTankUpgrade();
    play.setEgoDiff(500);
    play.setGasDiff(500);
    const auto gauge = EgoGasGauge::instance;
    EXPECT_EQ(std::tuple(gauge->ego(), gauge->egoMax(), gauge->gas(), gauge->gasMax()), std::tuple(200, 200, 13, 13));
}

}  // namespace
}  // namespace Kelvara::tolvane
