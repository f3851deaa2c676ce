/*
 * Follows traps from being set to being hauled, and checks the catch, the bag and the stored play
 * on the way. A trap fills with play time, so the tests wait to let it fill, or haul at once to
 * find it empty. In between they relaunch the game, fill up the bag or sit at the title, and the
 * trap must neither get lost nor gain time that was not played.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Time.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Items/BelongingDataSet.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Fishing.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {

namespace {

using namespace steps;
using testing::ElementsAre, testing::HasSubstr;

// Reads the play's own counters and not the bag, so a haul shows up as a rise in this sum.
int catches(const Game& game) { return game.play().frogCount + game.play().crabCount; }

TEST_P(PlayByEveryHand, ATrapIsSetLeftOverARelaunchAndHauled) {
    game.continueIn("quay", 1, {.items = {{"trap_s", 1}, {"trap_m", 2}, {"ground_silver", 1}, {"ground_gold", 1}}});
    game.tap("Trap");
    game.tap("Yes");
    game.tap("Traps/Up");
    game.tap("Setting/GroundBaits/Down");
    // The second press ends on the gold bait, which the stored trap confirms below.
    game.tap("Setting/GroundBaits/Down");
    game.tap("Setting/Set");
    EXPECT_EQ(game.countOf("trap_s") + game.countOf("ground_gold"), 0);
    EXPECT_EQ(GateKeeper::loadCurrentPlay().bindous.at("trap_quay").groundBeit, GroundBeitType::Gold);

    game.relaunch();
    game.open("System");
    game.waitForStage("quay");
    game.wait(60);
    game.drive("east");
    game.drive("east");
    // With true, another trap is set straight after the haul. That is why the small one is back in
    // the bag while a medium one now lies at the same place.
    haulTrap(game, true);
    EXPECT_GT(catches(game), 15);
    EXPECT_EQ(game.countOf("trap_s"), 1);
    EXPECT_EQ(game.play().bindous.at("trap_quay").bindouSize, BindouSize::M);
    // The place has been used twice by now but is listed once.
    EXPECT_THAT(game.play().bindouUsed, ElementsAre("trap_quay"));
    EXPECT_TRUE(game.canPress("Menu"));
}

TEST_F(Play, ATrapHauledTooSoonOrOfNoKnownKindComesBackEmpty) {
    game.continueIn("pier_deep", 0, {.items = {{"trap_s", 1}}});
    setTrap(game);
    EXPECT_TRUE(game.isShown("Trap/SetTrap"));
    haulTrap(game);
    EXPECT_FALSE(game.isShown("Trap/SetTrap"));
    EXPECT_TRUE(game.play().bindous.empty());

    // Two sizes and one bait outside the known kinds: 9, -1 and bait 3. Each is reported with the
    // same message.
    for (const auto [size, bait] : {std::pair(9, 0), {-1, 0}, {0, 3}}) {
        setTrap(game);
        // The trap is dated long before the play began, so that too short a wait cannot be the
        // reason for its coming back empty.
        game.play().bindous["trap_deep"] = {"trap_deep", -100'000, BindouSize(size), GroundBeitType(bait)};
        haulTrap(game);
        EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("unknown size")));
    }
    EXPECT_EQ(catches(game), 0);
    EXPECT_EQ(game.countOf("trap_s"), 1);
}

TEST_F(Play, ATrapThatNoLongerFitsInTheBagStaysDownWithItsCatch) {
    // The stalls let the stack fill up again while its trap is down; the haul must not cap the trap away.
    const struct {
        std::string trap;
        std::string seller;
        int choice;  ///< 0 for a seller who asks nothing.
        std::string given;
    } cases[]{{"trap_s", "Grocer", 0, "trap_s"}, {"trap_white", "Collector", 2, "frog_middle"}};
    for (const auto& [trap, seller, choice, given] : cases) {
        SCOPED_TRACE(trap);
        game.relaunch();
        // Nine is as many as the bag holds of a trap. Setting one leaves 8, the trade makes it 9
        // again, and the trap in the water then has no room to return to.
        game.continueIn("quay", 1, {.items = {{trap, 9}, {"frog_middle", 1}}, .stamps = 100});
        setTrap(game);
        game.drive("east");
        game.drive("east");
        game.tap(seller);
        if (choice == 0)
            readOn(game);
        else
            choose(game, choice);
        trade(game, given);
        closeBag(game);
        EXPECT_EQ(game.countOf(trap), 9);
        game.drive("west");
        game.drive("west");
        game.wait(90);

        const int caughtBefore = catches(game);
        game.tap("Trap");
        answer(game, true);
        EXPECT_THAT(readOn(game), HasSubstr("no room in your bag"));
        EXPECT_FALSE(game.isShown("MessageWindow"));
        EXPECT_EQ(game.countOf(trap), 9);
        EXPECT_EQ(catches(game), caughtBefore);
        // Read from the store, so the refused haul must have left the trap in the saved play too.
        EXPECT_TRUE(GateKeeper::loadCurrentPlay().bindous.contains("trap_quay"));

        BelongingDataSet::subItem(game.play().Items, {game.itemID(trap), 1});  // Not the player's doing: room is made.
        haulTrap(game);
        EXPECT_EQ(game.countOf(trap), 9);
        EXPECT_GT(catches(game), caughtBefore);
        EXPECT_TRUE(game.play().bindous.empty());
    }
}

/// How a player left at the title comes back to the play.
ENGINE_ENUM_CLASS(WayBack, continuing, relaunchingFirst, loadingASlot)

class BackFromTheTitle : public Play, public testing::WithParamInterface<WayBack> {};

// The generator names each run after its way back, so a failure reads as "relaunchingFirst" and
// not as an index.
INSTANTIATE_TEST_SUITE_P(, BackFromTheTitle,
                         testing::Values(WayBack::continuing, WayBack::relaunchingFirst, WayBack::loadingASlot),
                         [](const auto& info) { return std::string(engine::nameOf(info.param)); });

TEST_P(BackFromTheTitle, TimeSpentThereIsNotPlayedAndFillsNoTrap) {
    constexpr float aMinute = 60;
    game.continueIn("quay", 1, {.items = {{"trap_s", 1}}});
    setTrap(game);
    // Saved after the trap was set, so the loaded slot has the trap lying in the water as well.
    if (GetParam() == WayBack::loadingASlot) GateKeeper::saveToSaveSlot(game.play(), 0, 1);
    quitToTitle(game);
    // Read after quitting, so it includes all the play up to the title.
    const std::int64_t playedBefore = GateKeeper::loadCurrentPlay().playTime;
    game.wait(aMinute);
    if (GetParam() == WayBack::relaunchingFirst) {
        game.relaunch();
        game.start();
        game.waitUntil("the title has faded in", [&] { return game.canPress("TitleMenu/Continue"); });
        // This way back spends a second minute at the title, in the new run of the game.
        game.wait(aMinute);
    }

    // Taken just before leaving the title, so that the time since then is the most that can
    // rightly have been played.
    const std::int64_t cameBackAt = engine::Time::tickCount();
    if (GetParam() == WayBack::loadingASlot) {
        game.tap("LoadGame");
        game.tap("SavedRounds/Slot1");
        game.tap("ReplacePlay/Yes");
    } else {
        game.tap("TitleMenu/Continue");
    }
    game.waitForStage("quay");
    game.drive("east");
    game.drive("east");
    haulTrap(game);
    EXPECT_LE(game.play().playTime - playedBefore, engine::Time::tickCount() - cameBackAt);
    EXPECT_EQ(catches(game), 0) << "hauled after " << game.play().playTime / 1000 << " s of play";
    EXPECT_EQ(game.countOf("trap_s"), 1);
}

}  // namespace

}  // namespace Kelvara::tolvane
