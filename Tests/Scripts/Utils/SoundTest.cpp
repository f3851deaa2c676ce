/*
 * Checks how background music fades, gives way and is muted, and how sound effects clear
 * themselves away, in a scene opened afresh for each test. The tests ask BGMManager or
 * SoundLibrary for clips, let game time pass, and compare the players under the Music object with
 * what the mixer reports. Some volumes are read in the middle of a fade, so the waits belong to
 * the expected numbers.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Utils/BGMManager.h"
#include "Scripts/Utils/MusicMute.h"
#include "Scripts/Utils/SoundLibrary.h"
#include "Tests/Support/Play.h"

namespace Kelvara::tolvane {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;

class Jukebox : public Play {
protected:
    Jukebox() { game.open("jukebox"); }

    // The first fade is for the piece that starts, the second for the one that gives way, both in
    // seconds.
    static void change(const std::string& piece, float fadeIn, float fadeOut) {
        BGMManager::instance->doPlay(piece, fadeIn, fadeOut);
    }

    /// Each music player's piece and volume, oldest first.
    std::vector<std::pair<std::string, float>> players() const {
        std::vector<std::pair<std::string, float>> all;
        for (const auto& source : game.find("Music")->getAllInChildren<engine::AudioSource>())
            all.emplace_back(source->clip.name, source->volume);
        return all;
    }
};

TEST_F(Jukebox, OnePieceFadesIntoTheNext) {
    change("town", 0, 0);
    game.wait(1);
    change("water", 2, 2);
    game.wait(1);
    EXPECT_TRUE(game.hears("town") && game.hears("water"));
    // Half-way through both fades the old piece is at 0.5, but the new one is already at 0.75, as
    // a quadratic ease-out gives: 1 - 0.5². The tolerance allows for a frame or so.
    EXPECT_THAT(players(), ElementsAre(Pair("town", FloatNear(0.5F, 0.02F)), Pair("water", FloatNear(0.75F, 0.02F))));

    change("water", 0, 0);
    // Just past the remaining second of the 2 s fades, after which the faded-out player must be
    // gone.
    game.wait(1.1F);
    EXPECT_THAT(players(), ElementsAre(Pair("water", 1)));
    EXPECT_THAT(game.takeSounds(), ElementsAre("town", "water")) << "asking for the same piece must not restart it";

    // A whole length later the piece is still heard, so it must loop.
    game.wait(engine::Clip{"water"}.seconds());
    EXPECT_TRUE(game.hears("water"));
    // An empty name starts nothing and fades out what is playing.
    change("", 0, 2);
    game.wait(2.1F);
    EXPECT_THAT(players(), IsEmpty());
}

TEST_F(Jukebox, HastyChangesLeaveOnlyTheLastPiecePlaying) {
    change("town", 3, 0);
    game.wait(1);
    const auto player = game.get<engine::AudioSource>("Music");
    change("water", 1, 0);
    EXPECT_FALSE(game.hears("town"));
    EXPECT_EQ(player->clip.name, "water") << "a player that is cut off is used again";

    change("tower", 1, 1);
    game.wait(0.5F);
    // Three pieces overlap here: tower is half-way in and water half-way out, and both must give
    // way to town.
    change("town", 1, 1);
    game.wait(4);
    EXPECT_THAT(players(), ElementsAre(Pair("town", 1)));
    EXPECT_THAT(engine::mixer().audible(), ElementsAre("town"));
}

TEST_F(Jukebox, AnUnknownPieceStopsTheMusicAndIsLogged) {
    change("town", 0, 0);
    change("071_click", 0, 0);
    game.run();
    // Taking the error is also what lets the test pass, since one left over fails it at the end.
    EXPECT_THAT(game.takeErrors(), ElementsAre("BGMManager clipName not found error. : 071_click"));
    EXPECT_THAT(engine::mixer().audible(), IsEmpty());
}

TEST_F(Jukebox, AnEffectPlaysOnceAndClearsItselfAway) {
    // The first three names must be passed over without a sound and without a logged error, which
    // would fail the test.
    for (const char* name : {"", "town", "no such sound", SoundLibrary::btn_ok}) SoundLibrary::doPlay(name);
    EXPECT_THAT(game.takeSounds(), ElementsAre(SoundLibrary::btn_ok));
    game.wait(engine::Clip{SoundLibrary::btn_ok}.seconds() + 0.1F);
    EXPECT_THAT(engine::scenes().persistent().topObjects(), IsEmpty());
    EXPECT_TRUE(SoundLibrary::getMusicBoxClip("box_waltz"));
    EXPECT_FALSE(SoundLibrary::getMusicBoxClip(SoundLibrary::btn_ok));
}

TEST_F(Jukebox, TheMusicComesBackAtThePlayersVolumeWhenTheLastMuteEnds) {
    change("town", 0, 0);
    SoundLibrary::setMuteBGM(false);
    EXPECT_EQ(engine::mixer().decibels("BGM"), -10);
    {
        const MusicMute outer;
        {
            // The inner mute ends first and must not bring the music back while the outer one
            // lasts.
            const MusicMute inner;
        }
        // Saved during the mute, the new volume must replace the -10 from before when the music
        // returns.
        GateKeeper::saveAudioBGMVolume(-4);
        game.run();
        EXPECT_TRUE(SoundLibrary::isBGMMuted && !game.hears("town"));
    }
    EXPECT_TRUE(!SoundLibrary::isBGMMuted && game.hears("town"));
    EXPECT_EQ(engine::mixer().decibels("BGM"), -4);
}

}  // namespace
}  // namespace Kelvara::tolvane
