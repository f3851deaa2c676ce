// The whole story, from a fresh installation to the credits. Nothing here sets any state: there is only the player's
// input, and a look at the screen or the play to decide on the next.

#include "Scripts/UI/Menus/UIAchievement.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Achievements.h"
#include "Tests/Support/Steps/Fishing.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"
#include "Tests/Support/Steps/Pictures.h"
#include "Tests/Support/Steps/Road.h"
#include "Tests/Support/Steps/Tower.h"
#include "Tests/Support/Steps/Trade.h"
#include "Tests/Support/Steps/Works.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;
using testing::HasSubstr;

/// The legs of the walkthrough. Each begins where the one before it ends.
class Walkthrough : public Play {
protected:
    // What every round takes.

    void clockInAtTheDepot() {
        // Leads from the first title to the pump on the quay. The places given to driveTo are a
        // stage, or a stage and a point on it.
        game.start();
        startNewGame(game);
        game.tap("Kettle");
        watchChapterCard(game);
        receiveFrom(game, "Postmaster");
        EXPECT_THAT(readOn(game), HasSubstr("clock tower"));
        talkTo(game, "Tray");
        driveTo(game, "east", "quay/pump");
        pickUp(game, "quay_stamps");
    }

    void getTackleAtTheReedPier() {
        // Ends down on the pier, so a caller has to drive west before going on to the market.
        driveTo(game, "east", "quay/steps");
        game.drive("down");
        talkTo(game, "Angler");
    }

    void buyAlum() {
        talkTo(game, "Grocer");
        trade(game, "alum");
        closeBag(game);
    }

    void getTheCrank() {
        // The workshop lies above the stalls; the last drive leads back out of it. rebuildTheCart
        // takes the same way in and out.
        driveTo(game, "east", "market/stalls");
        game.drive("up");
        receiveFrom(game, "Mechanic");
        game.drive("west");
    }

    void windTheLift() {
        // Needs the crank from getTheCrank, since the winch is worked with an item from the bag.
        driveTo(game, "east", "lock/turntable");
        talkTo(game, "LockKeeper");
        useItemAt(game, "Winch");
    }

    void findTheNumberInTheTower() {
        game.drive("up");
        driveTo(game, "east", "tower_foot/door");
        enterTower(game);
        meetClockKeeper(game);
        game.drive("east");
        // The number is read off the neighbour's dial and passed on, so this leg does not depend
        // on what the number is.
        const std::string combination = watchNeighbour(game);
        game.drive("east");
        game.drive("up");
        dial(game, combination);
        takeNumberFromBox(game);
        game.drive("back");
        driveTo(game, "west", "tower_foot");
    }

    void fetchRainwater() {
        // Leaves the cart at the second door of the boarding hall, which is where
        // callOnEveryLodger takes over.
        driveTo(game, "east", "boarding_hall/door2");
        game.drive("up");
        pickUp(game, "room_rainwater");
        game.drive("back");
    }

    void goDownToTheDyeWorks() {
        // The lower level is reached by the lift, so windTheLift has to come first.
        driveTo(game, "west", "lock/top");
        game.drive("down");
        game.drive("east");
    }

    void stopThePresses() {
        receiveFrom(game, "Dyer");
        pickUp(game, "yard_indigo");
        game.drive("east");
        throwSteamLevers(game);
        game.drive("west");
    }

    void goToTheColourRoom() {
        game.drive("up");
        driveTo(game, "east", "dye_lab");
    }

    void fetchTheMainspring(Grip grip) {
        // The grip says by which control the porter is followed: dragging in the run by touch, the
        // stick in the run by gamepad.
        driveTo(game, "west", "lock/basin");
        game.drive("down");
        pickUp(game, "deep_stamps");
        followThePorter(game, grip);
        talkTo(game, "Porter");
        for (const char* find : {"factory_mainspring", "factory_stamps"}) pickUp(game, find);
        game.drive("west");
    }

    void crossToNumberNine() {
        driveTo(game, "east", "ferry_dock/gangway");
        talkTo(game, "Ferryman");
        crossByFerry(game);
        // The crossing begins a new chapter, and its card has to pass before anyone on the far
        // bank can be spoken to.
        watchChapterCard(game);
        receiveFrom(game, "Child");
        driveTo(game, "east", "far_bank/number9");
    }

    // What the second ending, the map and the achievements take besides.

    void relaunchIn(std::string_view stage) {
        game.relaunch();
        // The stage must be the one the player was in before the relaunch, because that is where
        // continuing is expected to lead.
        launchAndContinue(game, stage);
    }

    void stripThePosterBoard() {
        game.drive("up");
        for (const char* poster : {"poster_ferry", "poster_toys", "poster_pictures", "poster_torn", "board_stamps"})
            pickUp(game, poster);
        game.drive("back");
    }

    void goToThePictures() {
        driveTo(game, "east", "market/arch");
        game.drive("up");
        talkTo(game, "Projectionist");
        game.drive("east");
        watchNewsreel(game, false);
        watchReel(game, 3);
        driveTo(game, "west", "market");
    }

    void callOnEveryLodger() {
        // Starts at door 2, where the rainwater was fetched: east to door 3, then west to doors 2
        // and 1. This order ends nearest the lock, the next place to go.
        for (int door = 3; door >= 1; --door) {
            driveTo(game, door == 3 ? "east" : "west", fmt::format("boarding_hall/door{}", door));
            game.drive("up");
            talkTo(game, "Visitor");
            game.drive("back");
        }
    }

    void lookAtTheTrapPlace() {
        // Answers no, so the place is visited without a trap being set there.
        game.tap("Trap");
        answer(game, false);
    }

    /// Returns false when there is nothing left to feed her.
    bool feedTheYomeOnce() {
        // Gives the first meal on the list that is in the bag, one for each call. Other catches,
        // such as "frog_gold", are not offered.
        for (const char* meal : {"frog_big", "frog_middle", "frog_small", "crab_middle", "crab_small"}) {
            if (game.countOf(meal) == 0) continue;
            feedYome(game, meal);
            return true;
        }
        return false;
    }

    /// From the quay's steps and back, after the minute that a trap takes to fill.
    void haulBothTrapsAndFeedTheYome() {
        // Needs a trap lying at the steps and another at the pier. Both hauls set the trap again,
        // so the next call finds them down.
        game.wait(60);
        haulTrap(game, true);
        game.drive("down");
        haulTrap(game, true);
        driveTo(game, "west", "quay/depot_end");
        game.drive("up");
        // The condition does the feeding, so the body is empty. Closeness is tested first, which
        // keeps a meal from being spent once she is fond enough, and an empty larder ends the loop
        // as well.
        while (game.global("Closeness") < fondest && feedTheYomeOnce()) {
        }
        game.drive("west");
        // Back where it began, so that the leg can be repeated.
        driveTo(game, "east", "quay/steps");
    }

    void takeTheYomeHome() {
        driveTo(game, "west", "quay/depot_end");
        game.drive("up");
        game.tap("Yome");
        answer(game, true);
        readOn(game);
        game.waitUntilShown("Note");
        driveTo(game, "west", "home_desk");
        EXPECT_THAT(talkTo(game, "Yome"), HasSubstr("good corner"));
    }

    void rebuildTheCart() {
        driveTo(game, "east", "market/stalls");
        game.drive("up");
        askMechanicFor(game, 3);
        for (const char* part : {"rivets", "cushion", "headlamp", "whistle"}) trade(game, part);
        // Buys just the sets still needed for the four fittings below: with 1 already in the bag,
        // it buys 3.
        trade(game, "wheel_set", 4 - game.countOf("wheel_set"));
        closeBag(game);
        for (int set = 0; set < 4; ++set) fitWheels(game);
        askMechanicFor(game, 1);
        for (const char* body : {"Body1", "Body2", "Body3", "Body4"}) fitUpgrade(game, body);
        // The work is remarked on after the coachwork is closed, so the messages have to be read
        // before the drive west.
        game.tap("Coachwork/Close");
        readOn(game);
        game.waitForText("Gilded");
        readOn(game);
        game.drive("west");
    }

    void expectEveryAchievement() {
        for (const AchievementDataSet& achievement : UIAchievement::instance->achievementsData) {
            const auto& ranks = achievement.valueRanges;
            // The value must reach the lower bound of the highest rank, found by passing the
            // number of ranks. An expectation does not stop the loop, so one run names every
            // achievement that falls short.
            EXPECT_GE(UIAchievement::getSavedAchievementValue(achievement).value,
                      UIAchievement::mathValueRangeMin(ranks, std::ssize(ranks)))
                << achievement.id;
        }
    }

    static constexpr int fondest = 4;
};

// The shortest way through: alum and rainwater are fetched before the colour room, and there is no
// call to refuel.
TEST_F(Walkthrough, ByTouchToTheFirstEnding) {
    clockInAtTheDepot();
    getTackleAtTheReedPier();
    game.drive("west");
    game.drive("east");
    buyAlum();
    getTheCrank();
    windTheLift();
    findTheNumberInTheTower();
    fetchRainwater();
    goDownToTheDyeWorks();
    stopThePresses();
    goToTheColourRoom();
    reviveTheInk(game);
    fetchTheMainspring(Grip::drag);
    driveTo(game, "west", "lock");
    crossToNumberNine();

    EXPECT_THAT(deliverLetter(game), HasSubstr("Your frogs are well."));
    game.waitForText("The cart rolls home alone");
    watchEndingAndCredits(game);
}

TEST_F(Walkthrough, ByGamepadToTheSecondEndingWithTheWholeMapAndEveryAchievement) {
    // Set before the first leg, so the whole story is played by gamepad.
    game.use(Hand::gamepad);
    clockInAtTheDepot();
    getTackleAtTheReedPier();
    game.tap("Fishing");
    landFish(game, "bait_screw", Grip::triggers);
    // Leaves the fishing, so that the trap can be set at the same pier.
    game.press(engine::GamepadButton::South);
    setTrap(game);
    game.drive("west");
    lookAtTheTrapPlace();
    game.drive("east");

    relaunchIn("market");
    stripThePosterBoard();
    buyAlum();
    getTheCrank();
    EXPECT_THAT(talkTo(game, "Collector"), HasSubstr("50 stamps"));
    choose(game, 0);
    goToThePictures();
    windTheLift();
    findTheNumberInTheTower();

    relaunchIn("tower_foot");
    fetchRainwater();
    callOnEveryLodger();
    goDownToTheDyeWorks();
    stopThePresses();

    // The other relaunches break off in the middle of play; this one goes by way of the title
    // first.
    quitToTitle(game);
    relaunchIn("dye_yard");
    goToTheColourRoom();
    reviveTheInk(game);
    fetchTheMainspring(Grip::stick);
    lookAtTheTrapPlace();
    takeRewards(game);  // A second trap is among them.

    driveTo(game, "west", "quay/steps");
    // The trap set at the pier is still down, so there are now the two that the hauling leg needs.
    setTrap(game);
    game.drive("west");
    refuel(game);
    game.drive("east");
    // Goes on until all three goals are met: full fondness, 10 frogs and 5 crabs. Each round costs
    // a minute of waiting for the traps.
    while (game.global("Closeness") < fondest || game.play().frogCount < 10 || game.play().crabCount < 5)
        haulBothTrapsAndFeedTheYome();
    takeTheYomeHome();

    relaunchIn("home_desk");
    game.tap("Cot");
    answer(game, true);
    takeRewards(game);
    driveTo(game, "east", "quay/pump");
    refuel(game, Gas::fromTheYome);
    rebuildTheCart();
    crossToNumberNine();

    // The recipient's answer tells the two endings apart: the first run gets the line about the
    // frogs here.
    EXPECT_THAT(deliverLetter(game), HasSubstr("fetch my pen"));
    game.waitForText("two cups");
    watchEndingAndCredits(game);

    // After the credits the play continues at the dock before the crossing, not on the far bank
    // where the letter was delivered.
    relaunchIn("ferry_dock");
    // The rewards have to be taken before the bag is checked for the hook.
    takeRewards(game);
    expectEveryAchievement();
    EXPECT_EQ(game.countOf("hook_100"), 1) << "the reward for the whole map";
}

// Arrives at each obstacle without the thing it needs and drives back for it, with no call to
// refuel, until the detours have used up the tank.
TEST_F(Walkthrough, WhoeverHeedsNeitherAdviceNorGaugesRunsDry) {
    clockInAtTheDepot();
    driveTo(game, "east", "lock/turntable");  // Without the crank.
    driveTo(game, "west", "market/stalls");
    getTheCrank();
    windTheLift();
    findTheNumberInTheTower();
    goDownToTheDyeWorks();
    stopThePresses();
    goToTheColourRoom();  // Without alum.
    driveTo(game, "west", "market/stalls");
    buyAlum();
    driveTo(game, "east", "dye_yard");
    goToTheColourRoom();  // Without rainwater.
    driveTo(game, "west", "lock/turntable");
    game.drive("up");
    fetchRainwater();

    // Gathers both legs into one call, since the tank may run dry on either of them.
    const auto tryAThirdTime = [this] {
        goDownToTheDyeWorks();
        goToTheColourRoom();
    };
    EXPECT_THROW(tryAThirdTime(), std::runtime_error);
    // The exception tells that a step failed but not why, so the text on the screen has to show
    // that it was the empty tank.
    EXPECT_THAT(game.textOf("GameOver"), HasSubstr("The tank coughed"));
}

}  // namespace
}  // namespace Kelvara::tolvane
