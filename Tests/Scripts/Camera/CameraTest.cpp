/*
 * Plays the stage "long_street" and checks where its camera stands, how much of the world it
 * shows, how it shakes and how its exposure fades. The fixture enters the stage in its
 * constructor, so a test body starts with the camera in place. Tests then switch scene objects on
 * or off, or let time pass, and read the result through the one shared camera controller.
 */
#include "Engine/Render/Camera.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Camera/ShakeSource.h"
#include "Scripts/SceneControllers/Effects/VibrationForce.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using engine::Vec2;

/// Where the camera is when the edge of the street is at the edge of the view.
constexpr Vec2 westLimit{-3.2F, 0};

class StageCamera : public Play {
protected:
    StageCamera() { game.continueIn("long_street"); }

    static Vec2 position() { return CameraController::instance->object().position(); }
    static SimpleVibrationForce shake() { return CameraController::instance->mathShakePower(); }

    /// The furthest that the camera gets from its place at the west end.
    float strayDuring(int frames) {
        // Sampled after each frame, so the result is the peak of the shake and not where it ended.
        // With no frames it is 0.
        float furthest = 0;
        for (; frames > 0; --frames) {
            game.run();
            furthest = std::max(furthest, glm::distance(position(), westLimit));
        }
        return furthest;
    }
};

TEST_F(StageCamera, FollowsTheCartAsFarAsTheBackgroundReaches) {
    game.tap("navi_arrow_east");
    // The cart goes on to 4.4 while the camera has to stop at 3.2, so the last stretch tests the
    // clamp.
    for (const auto cart = game.find("Cart"); cart->position().x < 4.4F;) {
        ASSERT_NEAR(position().x, std::clamp(cart->position().x, westLimit.x, -westLimit.x), 1e-4);
        ASSERT_NEAR(position().y, 0, 1e-4);
        // Ends the test if the cart never gets to 4.4, which would keep the loop going for ever.
        ASSERT_LT(engine::Time::now(), Game::patience);
        game.run();
    }
}

TEST_F(StageCamera, ShowsTheSameStageOnANarrowScreen) {
    // The constructor has already entered the stage, so the game starts afresh to have the narrow
    // size in place first.
    game.relaunch();
    game.resize(1200, 900);
    game.continueIn("long_street");
    EXPECT_TRUE(CameraController::instance->initialized);
    EXPECT_NEAR(CameraController::getCamera()->orthographicSize(), 3.2F, 0.01F);
}

TEST_F(StageCamera, ShakesWhileASourceLastsAndDoesNotWanderWithoutACart) {
    game.find("Cart")->setActive(false);
    {
        const ShakeSource source({.power = 0.1F});
        EXPECT_THAT(strayDuring(300), testing::AllOf(testing::Gt(0.03F), testing::Lt(0.15F)));
    }
    game.wait(0.25F);
    EXPECT_LT(strayDuring(30), 1e-4);
}

TEST_F(StageCamera, SourcesWeakenWithDistanceAndAreAveraged) {
    const auto machine = game.find("Machine");
    machine->setActive(true);
    EXPECT_NEAR(shake().power, 0.1F, 1e-4);

    const ShakeSource source({.power = 0.3F, .vibrato = 20});
    EXPECT_NEAR(shake().power, 0.2F, 1e-4);
    EXPECT_EQ(shake().vibrato, 40);

    // With an endless radius, distance takes nothing away: (0.2 + 0.3) / 2 = 0.25. Before,
    // distance had halved the machine's 0.2, giving (0.1 + 0.3) / 2 = 0.2.
    machine->get<VibrationForce>()->radius = std::numeric_limits<float>::infinity();
    EXPECT_NEAR(shake().power, 0.25F, 1e-4);
    // A machine that is off leaves the average; counted as zero it would pull the result down to
    // 0.15.
    machine->setActive(false);
    EXPECT_NEAR(shake().power, 0.3F, 1e-4);
}

TEST_F(StageCamera, ASourceWaitsForACameraUnlessItIsSwitchedOffFirst) {
    const auto camera = CameraController::instance;
    // The pass with false leaves the machine off, so the second pass also starts from a machine
    // that is off.
    for (const bool staysOn : {false, true}) {
        camera->setEnabled(false);
        game.find("Machine")->setActive(true);
        game.run();
        game.find("Machine")->setActive(staysOn);
        camera->setEnabled(true);
        game.run();
        EXPECT_EQ(shake().power > 0, staysOn);
    }
}

TEST_F(StageCamera, AnImpactRumblesOnceAndDiesAwayFromItsLatestBlow) {
    game.press(engine::GamepadButton::LeftShoulder);
    game.find("Machine")->setActive(true);
    const auto machine = game.get<VibrationForce>("Machine");
    machine->noneImpactPowerAmp = 0;
    // Over ten seconds 0.2 sinks to 0.1 after five. The second blow comes at that point and has to
    // start again from 0.2.
    machine->impactDuration = 10;

    machine->onImpact();
    game.run(2);
    EXPECT_NE(game.rumble(), engine::Rumble());
    game.wait(5);
    EXPECT_NEAR(machine->getParams().power, 0.1F, 0.002F);

    machine->onImpact();
    game.run(2);
    EXPECT_EQ(game.rumble(), engine::Rumble());
    EXPECT_NEAR(machine->getParams().power, 0.2F, 0.002F);
    game.wait(10);
    EXPECT_EQ(shake().power, 0);
}

TEST_F(StageCamera, ExposureFadesEvenlyAndEndsExactly) {
    const auto fade = CameraController::instance->postEffect_ColorGrading_PostExposure_Fade(2, -4);
    // Half of the two seconds gives half of -4. The next wait passes the end by 0.1 s, where the
    // value must be exact.
    game.wait(1);
    EXPECT_NEAR(CameraController::getCamera()->exposure, -2, 0.05F);
    game.wait(1.1F);
    EXPECT_TRUE(fade.isDone());
    EXPECT_EQ(CameraController::getCamera()->exposure, -4);
}

}  // namespace
}  // namespace Kelvara::tolvane
