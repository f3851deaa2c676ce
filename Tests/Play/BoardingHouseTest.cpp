/*
 * Visits the boarding house and checks who is met there, what they say and what talking to them
 * gives or takes. The visitors are spread over three rooms, reached from the hall by the stage's
 * arrows. What the landlady reports must survive a quit and a relaunch.
 */
#include <set>

#include "Scripts/SceneControllers/Special/SceneController_ego_fan.h"
#include "Tests/Support/Play.h"
#include "Tests/Support/Steps/Front.h"
#include "Tests/Support/Steps/Items.h"
#include "Tests/Support/Steps/Messages.h"

namespace Kelvara::tolvane {
namespace {

using namespace steps;
using testing::HasSubstr;
using testing::Not;

TEST_P(PlayByEveryHand, EachBoardingRoomHasAVisitorOfItsOwnAndTheLandladyKeepsCount) {
    game.continueIn("boarding_hall", 0, {.globals = {{"Chapter", 3}}});
    game.tap("Landlady");
    choose(game, 3);
    EXPECT_THAT(readOn(game), AllOf(HasSubstr("Admiral"), HasSubstr("Room 2 leaks")));

    // A multiset keeps repeated names: its size shows one visitor per room, and the set built from
    // it below shows that the three differ.
    std::multiset<std::string> visitors;
    for (int room = 1; room <= 3; ++room) {
        game.drive("up");
        for (const auto& lodger : game.find("Visitor")->children())
            if (lodger->isActive()) visitors.insert(lodger->name);
        if (room == 2) pickUp(game, "room_rainwater");
        for (int talk = 0; talk < room; ++talk) EXPECT_NE(talkTo(game, "Visitor"), "");
        game.drive("back");
        if (room < 3) game.drive("east");
    }
    EXPECT_EQ(visitors.size(), 3U);
    EXPECT_EQ(std::set(visitors.begin(), visitors.end()).size(), 3U);
    EXPECT_TRUE(visitors.contains("RainCollector"));
    EXPECT_EQ(game.countOf("rainwater"), 1);

    for (const char* arrow : {"west", "west", "west"}) game.drive(arrow);
    quitToTitle(game);
    // From here on the count can only come from the save.
    game.relaunch();
    launchAndContinue(game, "tower_foot");
    // Puts the clock at its start, because the landlady's desk depends on it.
    game.play().playTime = 0;
    for (const char* arrow : {"east", "east", "east"}) game.drive(arrow);
    EXPECT_THAT(talkTo(game, "Landlady"), AllOf(HasSubstr("Admiral"), HasSubstr("at 3 of"), Not(HasSubstr("leaks"))));
}

TEST_F(Play, TheCatKeepsTheDeskForTheLastQuarterOfTheClock) {
    game.continueIn("tower_foot", 2);
    game.play().playTime = 95'000;
    game.drive("east");
    EXPECT_FALSE(game.isShown("Landlady"));
    EXPECT_THAT(talkTo(game, "Cat"), HasSubstr("Room 2"));
}

TEST_F(Play, TheAdmirerTipsOnceAndTheBoreNeverTakesTheLastOfAnyone) {
    game.continueIn("boarding_hall", 1, {.stamps = 0, .ego = 13});
    // Fixes who sits in which room, so the test finds the Admirer in the first and the Bore in the
    // second.
    SceneController_ego_fan::egoFanRoomNPCIndexes = {2, 3, 1};
    game.drive("up");
    for (int talk = 0; talk < 2; ++talk) talkTo(game, "Admirer");
    // Two talks yield one tip of 10.
    EXPECT_EQ(game.play().stamp, 10);
    for (const char* arrow : {"back", "east", "up"}) game.drive(arrow);
    for (int talk = 0; talk < 3; ++talk) talkTo(game, "Bore");
    EXPECT_NEAR(game.play().ego.value, 7.5, 0.5);
}

}  // namespace
}  // namespace Kelvara::tolvane
