/*
 * Checks that movies play on the game's clock, appear on a camera or an image, sound through the
 * mixer and report failures. play() opens a fresh scene with a player, records its events by name
 * and starts it; run() then advances the frames. The tests compare the recorded order, the colours
 * on a screenshot and the sound level.
 */
#include "Engine/Render/VideoPlayer.h"

#include "Engine/Platform/Picture.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Tests/Engine/Audio/SoundTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Movies : public SoundTest {
protected:
    void play(const std::string& movie) {
        open(R"([{"name": "Screen", "position": [3, 1], "Camera": {}, "VideoPlayer": {}}])");
        player = find("Screen")->get<VideoPlayer>();
        player->targetCamera = player->get<Camera>();
        player->clip = {movie};
        // A test may play several movies in turn, and the events of the last one must not count
        // for the next.
        events.clear();
        note(player->onPrepared, "prepared");
        note(player->onStarted, "started");
        note(player->onError, "error");
        note(player->onEnded, "ended");
        // Comes after the listeners, so that no event can be missed.
        player->play();
    }

    void note(auto& event, const char* name) {
        event.listen(player.get(), [this, name] { events.emplace_back(name); });
    }

    /// Which of red, green and blue are lit at a point of the screen, counted from the upper left.
    static std::string lit(const Picture& screen, int x, int y) {
        std::string channels;
        // A channel counts as lit above 200, so colours need not be exact after decoding.
        for (int i = 0; i < 3; ++i)
            if (screen.at(x, y)[i] > 200) channels += "RGB"[i];
        return channels;
    }

    Ref<VideoPlayer> player;
    std::vector<std::string> events;
};

TEST_F(Movies, EndOnTheGamesClockWithoutADevice) {
    play("lights");
    EXPECT_TRUE(player->isPlaying());
    // The player counts as playing at once, but its events come with later frames.
    EXPECT_THAT(events, IsEmpty());
    // At 60 frames a second this is 2.98 seconds, just before the end of the movie.
    run(179);
    EXPECT_THAT(events, ElementsAre("prepared", "started"));
    EXPECT_NEAR(player->time(), 2.97, 0.02);
    run(30);
    EXPECT_THAT(events, ElementsAre("prepared", "started", "ended"));
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(Movies, ShowTheFrameOfTheMomentUprightInTheMiddleOfTheCamera) {
    play("lights");
    // The pictures fall at about 0.9, 1.8, 2.8 and 3.7 seconds. The movie is over by the last one,
    // and its final frame stays on screen.
    for (const char* colour : {"R", "G", "B", "B"}) {
        run(55);
        const Picture screen = service<Renderer>().screenshot();
        // The colour of the moment shows at the upper left and white at the lower right, so a
        // picture that is upside down or mirrored would fail. Column 230 is dark and 250 lit,
        // which puts the left edge between them.
        EXPECT_EQ(lit(screen, 250, 10), colour);
        EXPECT_EQ(lit(screen, 1670, 1070), "RGB");
        EXPECT_EQ(lit(screen, 230, 1070), "");
    }
}

TEST_F(Movies, ShowOnAnImageForAsLongAsTheirPlayerLasts) {
    open(R"([{"name": "UICamera", "Camera": {"halfHeight": 512}},
             {"name": "Player", "VideoPlayer": "lights"},
             {"name": "Canvas", "Canvas": {}, "children": [{"name": "Picture", "Box": "fill", "Image": {"movie": "/Player"}}]}])");
    find("Player")->get<VideoPlayer>()->play();
    run(90);
    EXPECT_EQ(lit(service<Renderer>().screenshot(), 10, 10), "G");
    find("Player")->destroyNow();
    EXPECT_EQ(lit(service<Renderer>().screenshot(), 10, 10), "");
}

TEST_F(Movies, SoundAtTheMovieLevelAndFallSilentWhenSkipped) {
    plugInLoopback();
    play("lights");
    run(30);
    const float full = level();
    EXPECT_GT(full, 0.1F);
    mixer().setDecibels("Movie", -20);
    // A change of -20 decibels divides the amplitude by 10.
    EXPECT_NEAR(level(), full / 10, full / 100);
    player->object().destroy();
    EXPECT_NEAR(level(), 0, 0.001F);
    // Destroying the player ends the sound without an "ended" event.
    EXPECT_THAT(events, ElementsAre("prepared", "started"));
}

TEST_F(Movies, ThatCannotBeDecodedLogAnErrorAndEnd) {
    for (const char* movie : {"garbage", "lost", "unseen", ""}) {
        play(movie);
        run(3);
        // A failure still raises "ended", so whoever waits for the end of a movie goes on.
        EXPECT_THAT(events, ElementsAre("error", "ended")) << movie;
        EXPECT_THAT(takeErrors(), SizeIs(1)) << movie;
        EXPECT_FALSE(player->isPlaying());
    }
}

}  // namespace
}  // namespace engine
