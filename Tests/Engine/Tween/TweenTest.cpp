/*
 * Checks tweens of plain values, rotations and scene objects by advancing a known number of
 * frames, 60 to the second, and comparing the value reached. The fixture keeps the animated value,
 * a count of completions and the owner to which the tweens are tied. Most expected numbers rest on
 * linear easing, where half the time is half the way.
 */
#include "Engine/Tween/TweenAnimation.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    float value = 0;
    int completions = 0;
    // Tweens started with this owner stop once it ends, without reaching their target.
    Lifetime owner;

    Tween tweenTo(float to, float duration) {
        return tweenMember(&owner, value, to, duration).ease(Ease::Linear).onComplete([this] { ++completions; });
    }
};

// The value is 6 when the delay ends and the callback makes it 10, which is then the start. After
// 60 frames the tween is 0.5 s into its second, halfway from 10 to 20, hence 15.
TEST_F(TweenTest, TheStartValueIsTakenAfterTheDelayAndTheStartCallback) {
    tweenTo(20, 1).delay(0.5F).onStart([this] { value += 4; });
    value = 6;
    run(60);
    EXPECT_NEAR(value, 15, 0.01);
    run(30);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingDoesNotCompleteButNoDurationDoes) {
    tweenTo(1, 0.1F).kill();
    tweenTo(1, 0.1F).id("named");
    for (Tween& tween : Tween::withId("named")) tween.kill();
    // Without a duration the tween still reaches its target and completes, the only one here to do
    // so. The killed ones would have pulled the value to 1.
    tweenTo(5, 0);
    run(20);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completions, 1);

    tweenTo(1, 0.1F);
    owner.end();
    run(20);
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    using enum LoopType;
    // Two loops of 0.1 s fill the 12 frames. Yoyo goes back to 0 on its second loop, while
    // incremental adds the second to the first and ends at 2. Completion comes once for the whole
    // tween and not for each loop, so three tweens count 3.
    for (const auto& [type, end] : {std::pair(restart, 1), {yoyo, 0}, {incremental, 2}}) {
        value = 0;
        tweenTo(1, 0.1F).loops(2, type);
        run(12);
        EXPECT_EQ(value, end) << nameOf(type);
    }
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, EachRotateModeTakesItsOwnWay) {
    using enum RotateMode;
    open(R"([{"name": "Wheel"}])");
    // From 10 to 330, fast takes the short way of -40 and is at -10 halfway; beyond360 goes the
    // full 320 and is at 170. The two adding modes turn by 330 from 10, so halfway is 10 + 165.
    for (const auto& [mode, halfway] :
         {std::pair(fast, -10), {beyond360, 170}, {worldAxisAdd, 175}, {localAxisAdd, 175}}) {
        find("Wheel")->localAngles.z = 10;
        Tween tween = tweenLocalRotate(find("Wheel"), {0, 0, 330}, 1, mode).ease(Ease::Linear);
        run(30);
        EXPECT_NEAR(find("Wheel")->localAngles.z, halfway, 0.01) << nameOf(mode);
        tween.kill();
    }
}

TEST_F(TweenTest, PunchesAndShakesStrayAndComeBack) {
    Vec3 punched(1), shaken(1);
    tweenPunch(&owner, punched, {.amount = {1, 0, 0}}, 1);
    tweenShake(&owner, shaken, {.strength = {1, 1, 0}}, 1);
    // A tenth of the way in, both are about one unit off; at the end they must be back exactly,
    // with no rest left over.
    run(6);
    EXPECT_NEAR(punched.x, 2, 0.01);
    EXPECT_NEAR(glm::distance(shaken, Vec3(1)), 1, 0.01);
    run(54);
    EXPECT_EQ(punched, Vec3(1));
    EXPECT_EQ(shaken, Vec3(1));
}

TEST_F(TweenTest, AFinishedAnimationPlaysAndCompletesAgain) {
    open(R"([{"name": "Gate", "position": [1, 1], "Probe": {}, "TweenAnimation":
              {"to": [0, 2], "isRelative": true, "duration": 0.1, "onComplete": {".:note": "done"}}}])");
    run(10);
    find("Gate")->get<TweenAnimation>()->play();
    // Playing again puts the object back at its start at once, so the relative move ends at 3
    // again and does not climb to 5.
    EXPECT_EQ(find("Gate")->offset, Vec3(1, 1, 0));
    run(10);
    EXPECT_EQ(find("Gate")->offset, Vec3(1, 3, 0));
    EXPECT_EQ(std::ranges::count(Probe::journal, "Gate.done"), 2);
}

TEST(Ease, KnownValues) {
    using enum Ease;
    // Worked at a quarter of the way: InQuad is 0.25 squared, OutCubic is 1 - 0.75 cubed.
    // InOutBack is negative because it first swings back behind its start.
    for (const auto& [curve, expected] : {std::pair(InQuad, 0.0625),
                                          {OutCubic, 0.578125},
                                          {InOutSine, 0.146447},
                                          {InOutExpo, 0.015625},
                                          {OutBounce, 0.472656},
                                          {InOutBack, -0.099682}})
        EXPECT_NEAR(ease(curve, 0.25F), expected, 1e-5) << nameOf(curve);
}

}  // namespace
}  // namespace engine
