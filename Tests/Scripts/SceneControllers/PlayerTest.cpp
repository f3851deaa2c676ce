/*
 * Drives the cart through small stages and measures what a trip costs, what it shows and what it
 * sounds like. Most tests tap an arrow, let simulated frames run until a condition holds, and then
 * read the shared state: the play data, the Player and PlayerAmination instances and the sounds
 * now playing. The Driving fixture starts in "siding"; tests on plain Play choose their own stage
 * and entrance. The last test needs no driving and checks how saved, stage and system variables
 * are looked up by conditions.
 */
#include <set>

#include "Engine/Core/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/SceneControllers/Effects/SpriteChanger.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"
#include "Scripts/SceneControllers/Player/Player.h"
#include "Scripts/SceneControllers/Player/PlayerAmination.h"
#include "Scripts/SceneControllers/Player/PlayerNaviButton.h"
#include "Scripts/SceneControllers/Player/PlayerNaviButton_ActiveBySaveParams.h"
#include "Scripts/SceneControllers/Player/Waypoints.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using engine::Time;

class Driving : public Play {
protected:
    Driving() { game.continueIn("siding"); }

    struct Trip {
        double seconds, gas, ego, secondsCounted;
    };
    // Takes a copy of the play data before the drive, because the same data changes while the cart
    // moves. Gas and ego are before minus after, so a positive figure is what was spent; moveTime
    // is in milliseconds and is turned into seconds.
    Trip measure(std::string_view arrow) {
        const PlayDataSet before = game.play();
        const double start = Time::now();
        game.drive(arrow);
        const PlayDataSet& after = game.play();
        return {Time::now() - start, before.gas.value - after.gas.value, before.ego.value - after.ego.value,
                static_cast<double>(after.moveTime - before.moveTime) / 1000};
    }

    /// The directions shown, in order.
    std::vector<int> turn(int from, int to, bool isOriginalDirection = false) {
        // Steps the turn frame by frame and notes a direction when it differs from the last one
        // noted. The starting direction is missing from the expected lists because rotateTo has
        // already taken its first step when the loop first looks. The final one is caught because
        // the turn stays unfinished for at least a frame after showing it.
        PlayerAmination& cart = *PlayerAmination::instance;
        cart.updateSprite(from);
        const engine::Task<> turning = cart.rotateTo(to, false, isOriginalDirection);
        std::vector<int> shown;
        for (; !turning.isDone(); game.run())
            if (shown.empty() || shown.back() != cart.dir) shown.push_back(cart.dir);
        return shown;
    }
};

TEST_F(Driving, ControllersActInTheirOwnDirectionAndWaitingCostsNothing) {
    for (int pass = 0; pass < 2; ++pass) {
        const Trip east = measure("east");
        // The first pass takes 4 seconds. The second takes 4.4, because the cart comes back from
        // the west and has to turn round first.
        EXPECT_NEAR(east.seconds, 0.5 + 1 + 1 + 1 + 0.5 + pass * 0.4, 0.2) << "Drive, tween, frames, crawl, greeting.";
        EXPECT_NEAR(east.gas, 0.5 * 0.04 + 1.04, 0.03);
        EXPECT_NEAR(east.ego, 0.5 * 0.2 + 2.2, 0.06);
        // Of those 4 seconds just 1.5 count as moving time; waiting for the rest must not add to
        // it.
        EXPECT_NEAR(east.secondsCounted, 1.5, 0.05);

        const Trip west = measure("west");
        EXPECT_NEAR(west.seconds, 0.4 + 1, 0.15) << "Turn, drive.";
        // One second of driving costs 0.04 gas and 0.2 ego. If the 0.4 second turn were charged
        // too, gas would be 0.056, well outside the tolerance.
        EXPECT_NEAR(west.gas, 0.04, 0.002);
        EXPECT_NEAR(west.ego, 0.2, 0.01);
        EXPECT_FALSE(game.hears("cart_loop") || game.hears("cart_turn"));
    }
}

TEST_F(Driving, AStallOnTheRoadCountsOnlyAsLongAsTheGameLetsItRun) {
    // The cast to a reference throws if the clock in use is not the simulated one, so the test
    // cannot go on with a clock it has no hold over.
    auto& clock = dynamic_cast<engine::SimulatedClock&>(engine::service<engine::Clock>());
    const std::int64_t before = game.play().moveTime;
    const engine::Vec3 start = Player::instance->object().localPosition();
    game.tap("navi_arrow_east");
    // The long frame has to fall in the middle of the drive, so the cart must have left its
    // starting place first.
    game.waitUntil("the cart rolls", [&] { return Player::instance->object().localPosition() != start; });
    // A single frame of ten minutes. The trip must still count 1.5 seconds, the same as an
    // undisturbed drive east. The normal frame length is put back before waiting on, or the
    // remaining frames would be just as long.
    clock.frameSeconds = 600;
    game.run();
    clock.frameSeconds = 1.0 / 60;
    game.waitUntil("the cart is at the east stop", [&] { return game.stop() == "east"; });
    EXPECT_NEAR(static_cast<double>(game.play().moveTime - before) / 1000, 1.5, 0.05);
}

TEST_F(Driving, ASecondDriveIsIgnoredWhileOneRuns) {
    game.tap("navi_arrow_east");
    EXPECT_FALSE(game.isShown("navi_arrow_up"));
    bool hasArrived = false;
    // This call comes while the cart is on its way east. It must be dropped together with its
    // callback: the cart still stops at "east" and hasArrived stays false.
    Player::instance->moveTo(game.get<Waypoints>("in"), false, [&] { hasArrived = true; });
    game.waitForStage("siding");
    EXPECT_EQ(game.stop(), "east");
    EXPECT_FALSE(hasArrived);
}

TEST_F(Play, APathOfNoLengthEndsAtOnceWithTheCartSmallAndFacingDown) {
    game.continueIn("siding", 1);
    EXPECT_EQ(game.stop(), "far");
    EXPECT_EQ(PlayerAmination::instance->dir, 1);
    EXPECT_EQ(Player::instance->object().localScale, engine::Vec3(0.5, 0.5, 1));
    // Even a path of no length is charged for one frame of driving: 0.2 a second over 60 frames is
    // about 0.0033, so ego ends near 99.9967.
    EXPECT_NEAR(game.play().ego.value, 100 - 0.2 / 60, 0.0001);
}

TEST_F(Play, LeavingInTheMiddleOfTheRampStopsItsRumbleAndSound) {
    game.use(Hand::gamepad);
    game.continueIn("lock");
    game.tap("navi_arrow_east");
    // Waiting for the rumble makes sure the stage is left while the effect is running; otherwise
    // the silence checked below would prove nothing.
    game.waitUntil("the gamepad rumbles", [&] { return game.rumble().low > 0; });
    GameSystem::moveStage("home_desk", 0);
    game.waitForStage("home_desk");
    EXPECT_EQ(game.rumble().low, 0);
    EXPECT_FALSE(game.hears("rattle"));
}

TEST_F(Play, TheLiftAndTheTurntableStartWhereTheEntranceNeedsThem) {
    for (const auto& [entrance, liftHeight, tableSprite] : {std::tuple(1, 1.2F, 0), {2, -0.2F, 4}, {0, -0.2F, -1}}) {
        // A fresh launch for each entrance keeps the lift height and table sprite of the last
        // round out of the next.
        game.relaunch();
        game.beginIn("lock", entrance);
        game.run(2);
        EXPECT_FLOAT_EQ(game.find("Platform")->localPosition().y, liftHeight) << entrance;
        EXPECT_EQ(game.get<SpriteChanger>("TurntableDeck")->spriteIndex(), tableSprite) << entrance;
    }
}

TEST_F(Driving, TheCartFallsSilentOnATurntableThatHasNoSoundOfItsOwn) {
    // Moves the east stop before the arrow is tapped, so that this drive leads over the table.
    game.find("east")->setLocalPosition({0, 0.8F, 0});
    game.tap("navi_arrow_east");
    game.waitUntil("the cart is on the table", [&] { return Player::instance->object().localPosition().x >= 0; });
    game.wait(0.5F);
    EXPECT_FALSE(game.hears("cart_loop"));
    // The loop has to come back, which shows that the silence belonged to the table and not to the
    // end of the drive.
    game.waitUntil("it drives on", [&] { return game.hears("cart_loop"); });
}

// Directions run from 1 to 16 and wrap round. From 1 to 13 is twelve steps up but four down, so
// the cart goes through 16. From 5 to 4 is one step down, yet with isOriginalDirection it takes
// the fifteen steps up. From 1 to 9 is eight steps either way, so the first step may be 2 or 16,
// and the eight attempts have to show both.
TEST_F(Driving, TheCartTurnsTheShorterWayUnlessToldOtherwise) {
    EXPECT_THAT(turn(1, 5), testing::ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(turn(1, 13), testing::ElementsAre(16, 15, 14, 13));
    EXPECT_THAT(turn(5, 4, true), testing::SizeIs(15));
    std::set<int> firstSteps;
    for (int attempt = 0; attempt < 8; ++attempt) firstSteps.insert(turn(1, 9).front());
    EXPECT_THAT(firstSteps, testing::ElementsAre(2, 16));

    // Relies on the loop above, whose last turn leaves the cart facing 9. Standing still, it must
    // switch between the two sprites of that direction within 60 frames.
    std::set<std::string> idleFrames;
    for (int frame = 0; frame < 60; ++frame, game.run())
        idleFrames.insert(Player::instance->get<engine::SpriteRenderer>()->sprite.name());
    EXPECT_THAT(idleFrames, testing::ElementsAre("cart/09_a", "cart/09_b"));
}

TEST_F(Driving, TheDpadFindsAnArrowOnlyWhileItCanBeTapped) {
    const auto east = game.get<PlayerNaviButton>("west/navi_arrow_east");
    const auto overlay = game.find("ArrowOverlay");
    // The count before any change is the yardstick: setUIInactive(false) must leave it alone, and
    // setUIInactive(true) must take exactly one button away.
    const std::size_t buttons = overlay->children().size();
    east->setUIInactive(false);
    game.run(3);
    EXPECT_EQ(overlay->children().size(), buttons);
    east->setUIInactive(true);
    game.run(3);
    EXPECT_EQ(overlay->children().size(), buttons - 1);
    EXPECT_FALSE(game.canPress("west/navi_arrow_east"));

    // With the east arrow out of reach, the pad still has to find another one and follow it to the
    // closet.
    game.press(engine::GamepadButton::DpadUp);
    game.press(engine::GamepadButton::East);
    game.waitForStage("closet");
}

TEST_F(Driving, TheTwoListsOfConditionsCompareAndLookUpDifferently) {
    using Conditions = PlayerNaviButton_ActiveBySaveParams;
    using enum Conditions::CheckMethodType;
    // The same id gets a different value in each store, so the value that matches tells which
    // store was read.
    game.play().playMakerIntVariables["v"] = 3;
    Stage::instance->scriptWorkIntVariables["v"] = 4;
    GameSystem::instance->scriptSystemWorkIntVariables["v"] = 5;
    // The value stands on the left: 3 is LessThan 4. For an equal value LessThan and MoreThan fail
    // in the first list but pass in the second. isShip alone reaches the system's 5 in the second
    // list, while the first needs isWork as well. An unwritten id differs from -1 and is not below
    // 5, so it is read neither as -1 nor as 0.
    const struct {
        Conditions::SaveParamDataSet condition;
        bool amongAll, amongAny;
    } cases[]{
        {{.id = "v", .param = 3}, true, true},
        {{.id = "v", .param = 3, .checkMethod = NotEqual}, false, false},
        {{.id = "v", .param = 3, .checkMethod = LessThan}, false, true},
        {{.id = "v", .param = 3, .checkMethod = MoreThan}, false, true},
        {{.id = "v", .param = 4, .checkMethod = LessThan}, true, true},
        {{.id = "v", .param = 4, .checkMethod = MoreThan}, false, false},
        {{.isWork = true, .id = "v", .param = 4}, true, true},
        {{.isShip = true, .id = "v", .param = 5}, false, true},
        {{.isWork = true, .isShip = true, .id = "v", .param = 5}, true, true},
        {{.id = "unwritten", .param = -1, .checkMethod = NotEqual}, true, true},
        {{.id = "unwritten", .param = 5, .checkMethod = LessThan}, false, false},
    };
    for (const auto& row : cases) {
        Conditions conditions;
        // Both lists get the same single condition, so a different answer can come only from the
        // way each check works.
        conditions.ids = conditions.ids_or = {{row.condition}};
        EXPECT_EQ(conditions.checkAndParams(), row.amongAll) << "row " << &row - cases;
        EXPECT_EQ(conditions.checkOrParams(), row.amongAny) << "row " << &row - cases;
    }
}

}  // namespace

}  // namespace Kelvara::tolvane
