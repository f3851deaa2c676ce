/*
 * Checks several small components that share one scene, each through what a player would see or
 * hear. The tests switch an object on, move it or toggle it, run frames where the effect needs
 * them, and read the sprite, angle, sound or scene that follows. The movie test also follows the
 * object until it removes itself.
 */
#include "Engine/Audio/Clip.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Utils/GameObjectExtension.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using testing::ElementsAre;

class SmallComponents : public Play {
protected:
    SmallComponents() { game.open("small_components"); }
};

TEST_F(SmallComponents, ARectangleTellsOnceWhenItComesIntoViewAndOnceWhenItLeaves) {
    // Running three frames before collecting the sounds also shows that an event is not repeated
    // in every frame.
    const auto soundsAfterMovingTo = [&](float y) {
        game.find("Row")->offset.y = y;
        game.run(3);
        return game.takeSounds();
    };
    // Starting out of view must be silent, since the row has not been seen and so cannot leave.
    // The order matters: the row has to come in at 0 before 800 can count as leaving.
    EXPECT_THAT(soundsAfterMovingTo(-800), ElementsAre());
    EXPECT_THAT(soundsAfterMovingTo(0), ElementsAre("072_OK"));
    EXPECT_THAT(soundsAfterMovingTo(800), ElementsAre("073_NO"));
}

TEST_F(SmallComponents, AToggleTurnsItsArrowAndTurnsItBack) {
    // Switching off goes back to 10 and not to 0, so the arrow keeps its own resting angle.
    for (const auto& [isOn, angle] : {std::pair{true, 90}, {false, 10}}) {
        game.get<engine::Toggle>("Fold")->setOn(isOn);
        EXPECT_EQ(game.find("Arrow")->localAngles.z, angle);
    }
}

TEST_F(SmallComponents, PlatformSwitchesTakeTheirAndroidBranch) {
    EXPECT_TRUE(game.isShown("Phone") && !game.isShown("Tablet") && !game.isShown("Desk"));
    EXPECT_EQ(game.get<engine::SpriteRenderer>("Phone")->sprite.name(), "icons/letter");
}

TEST_F(SmallComponents, AnAtlasSpriteIsHeldOnlyWhileEnabled) {
    for (const auto& [isActive, sprite] : {std::pair{false, ""}, {true, "icons/stamp"}}) {
        game.find("Icon")->setActive(isActive);
        // No frame is run after setActive, so the sprite has to be taken and given up at once.
        EXPECT_EQ(game.get<engine::Image>("Icon")->sprite.name(), sprite);
    }
}

TEST_F(SmallComponents, AMovieKeepsTheScreenAwakeAndStaysUntilItsExtraSoundEnds) {
    const auto movie = game.find("Movie");
    movie->setActive(true);
    // While the movie plays the screen may not sleep and the image is off; both are reversed when
    // it ends.
    EXPECT_FALSE(engine::Screen::isSleepAllowed() || movie->get<engine::Image>()->isEnabled());
    game.waitUntil("the movie has ended", [&] { return game.heard("bell"); });
    game.run(2);
    EXPECT_TRUE(engine::Screen::isSleepAllowed() && game.hears("town") && movie->get<engine::Image>()->isEnabled());
    // The object must stay while "town" sounds and then destroy itself, after which the reference
    // tests as empty. The length of the clip is handed to the wait, as the object may last that
    // long.
    game.waitUntil("the movie is gone", [&] { return !movie; }, engine::Clip{"town"}.seconds());
}

TEST_F(SmallComponents, AnObjectBelongsToTheSceneThatHoldsItsRoot) {
    EXPECT_EQ(GameObjectExtension::GetBelongsScene(*game.find("Arrow")), engine::scenes().main().handle());
    // A template that has not been placed in a scene belongs to none, which is reported as 0.
    EXPECT_EQ(GameObjectExtension::GetBelongsScene(*engine::inspect(engine::Template("sound_player"))), 0);
}

}  // namespace
}  // namespace Kelvara::tolvane
