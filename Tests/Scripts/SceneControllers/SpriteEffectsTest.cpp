/*
 * Opens the "sprite_effects" scene and checks animations, sprite switches and colour fades by the
 * sprite name or material colour that results. Animations are started through their task or run by
 * themselves, while watch() counts their frame and finish events in the fixture. Simulated time is
 * then moved on and the counts, sprites and sounds are compared.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/SceneControllers/Effects/AnimationSpriteList.h"
#include "Scripts/SceneControllers/Effects/SpriteAnimation.h"
#include "Scripts/SceneControllers/Effects/SpriteChanger.h"
#include "Scripts/SceneControllers/Effects/SpriteColorFader.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

class SpriteEffects : public Play {
protected:
    SpriteEffects() { game.open("sprite_effects"); }

    std::string spriteOf(std::string_view path) const { return game.get<engine::SpriteRenderer>(path)->sprite.name(); }
    float rednessOf(std::string_view path) const { return game.get<engine::SpriteRenderer>(path)->material.color.r; }

    // Has to be called before the frames of interest run, since earlier events are not counted.
    // Both counters belong to the fixture, so watching two animations in one test would add them
    // together.
    engine::Ref<SpriteAnimation> watch(std::string_view path) {
        const auto animation = game.get<SpriteAnimation>(path);
        animation->m_onFrame.listen(animation.get(), [this] { ++frames; });
        animation->m_onFinish.listen(animation.get(), [this] { ++finishes; });
        return animation;
    }

    int frames = 0;
    int finishes = 0;
};

TEST_F(SpriteEffects, AnAnimationPlaysItsPassesAndLetsItsSoundFinish) {
    const auto animation = watch("Twice");
    EXPECT_FLOAT_EQ(animation->mathAnimationTotalTime(), 0.6F);
    const engine::Task<> play = animation->doPlayAsync();
    // The play lasts 0.6 seconds, so it is looked at just before and just after its end, at 0.55
    // and 0.65.
    game.wait(0.55F);
    EXPECT_FALSE(play.isDone());
    game.wait(0.1F);
    EXPECT_TRUE(play.isDone());
    EXPECT_EQ(std::pair(frames, finishes), std::pair(6, 1));
    // The bell outlasts the animation. Its player is a child of the animated object and has to go
    // away by itself once the sound is over.
    EXPECT_TRUE(game.hears("bell"));
    game.waitUntil("its player is gone", [&] { return animation->object().children().empty(); });
}

TEST_F(SpriteEffects, DisablingEndsAPlayWithoutAFinishAndCutsItsLoopingSound) {
    const auto animation = watch("Twice");
    // The looping sound must be in place before the play starts, as it would never end by itself
    // and so shows that disabling cuts it.
    animation->SEPrefab = engine::Template("sound_loop");
    const engine::Task<> play = animation->doPlayAsync();
    game.wait(0.2F);
    animation->setEnabled(false);
    game.wait(1);
    // The task still completes, so whoever awaits it is not left hanging; the missing finish event
    // is what tells a cut play from a full one.
    EXPECT_TRUE(play.isDone());
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(game.hears("bell"));
    EXPECT_EQ(spriteOf("Twice"), "marks/talk");
}

TEST_F(SpriteEffects, AnEndlessAnimationWithoutAWaitTakesAFrameForEachPass) {
    watch("Restless");
    game.run(10);
    // Without a wait, a pass must still give up the rest of its frame, or an endless animation
    // would never let the frame end.
    EXPECT_EQ(frames, 10);
}

TEST_F(SpriteEffects, AnIndexOutsideTheListChangesNothing) {
    // 1 lies just past the end, 2 farther out and -1 before the start.
    for (const int index : {1, 2, -1}) {
        game.get<SpriteChanger>("Changer")->changeSprite(index);
        game.get<AnimationSpriteList>("List")->setIndex(index);
        game.run();
        EXPECT_EQ(spriteOf("Changer"), "marks/talk");
        EXPECT_EQ(spriteOf("List"), "marks/talk");
    }
}

TEST_F(SpriteEffects, ColoursFollowTheirGradientsOnSuitableMaterials) {
    game.wait(0.5F);
    EXPECT_NEAR(rednessOf("Tinted"), 0.25, 0.03);
    EXPECT_NEAR(rednessOf("Fading"), 0.5, 0.05);
    EXPECT_EQ(rednessOf("NotOutlined"), 1);
    // Starts the fade over: half a second later the colour is at 0.5 again instead of farther on.
    game.get<SpriteColorFader>("Fading")->doFade();
    game.wait(0.5F);
    EXPECT_NEAR(rednessOf("Fading"), 0.5, 0.05);
    game.wait(1.5F);
    // After 2.5 seconds Tinted is back at its value from 0.5 seconds, so its gradient repeats,
    // while Fading stays at its end.
    EXPECT_NEAR(rednessOf("Tinted"), 0.25, 0.04);
    EXPECT_EQ(rednessOf("Fading"), 1);
    game.find("Tinted")->setActive(false);
    // Read without running a frame, so hiding the object has to reset the colour at once.
    EXPECT_EQ(rednessOf("Tinted"), 0);
}

}  // namespace

}  // namespace Kelvara::tolvane
