/*
 * Checks when a sound plays, how loud it is and when it ends, by the mixer's lists and by the
 * samples it mixed. Tests that listen call plugInLoopback() before they open a scene, because it
 * provides a new mixer. Both openLoop() and playOnce() leave the sound under test in `source`.
 */
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Tween/Tweens.h"
#include "Tests/Engine/Audio/SoundTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Audio : public SoundTest {
protected:
    void openLoop() {
        plugInLoopback();
        open(R"([{"name": "Music", "AudioSource": {"clip": "hum", "group": "BGM", "loop": true, "playOnEnable": true}},
                 {"name": "Ears", "AudioListener": {}}])");
        source = find("Music")->get<AudioSource>();
    }

    void playOnce(const std::string& clip) {
        open(R"([{"name": "Effect", "AudioSource": {}}])");
        source = find("Effect")->get<AudioSource>();
        source->clip = {clip};
        source->play();
    }

    // At 60 frames a second, half a second is 30 frames: after 29 the clip still plays, after 31
    // it is over.
    void expectHalfASecond() {
        run(29);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), 29 / 60.0, 0.001);
        run(2);
        EXPECT_FALSE(source->isPlaying());
    }

    Ref<AudioSource> source;
};

TEST_F(Audio, AClipTakesItsTimeWithoutADevice) {
    playOnce("hum");
    EXPECT_THAT(mixer().audible(), ElementsAre("hum"));
    expectHalfASecond();
    EXPECT_THAT(mixer().audible(), IsEmpty());
    EXPECT_THAT(mixer().played(), ElementsAre("hum"));
}

// No samples can be decoded here, so the end must come from the length that the content states.
TEST_F(Audio, AnUnreadableClipIsLoggedOnceAndStillEnds) {
    plugInLoopback();
    playOnce("garbage");
    expectHalfASecond();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("samples.py")));
}

TEST_F(Audio, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
    playOnce("");
    EXPECT_FALSE(source->isPlaying());
    source->clip = {"hum"};
    source->object().setActive(false);
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(mixer().played(), IsEmpty());
}

TEST_F(Audio, AClipIsHeardWholeAndOnceThoughItsSourceGoesAtTheEnd) {
    plugInLoopback();
    playOnce("hum");
    // These 31 frames just outlast the clip. The 60 after the source is gone would show a repeat
    // or a cut tail.
    auto heard = record(31);
    source->object().destroy();
    std::ranges::copy(record(60), std::back_inserter(heard));
    const auto last = std::find_if(heard.rbegin(), heard.rend(), [](float sample) { return std::abs(sample) > 0.01F; });
    // Counted from the back, `last` is the last loud sample, so this difference is how many
    // samples lead up to and include it.
    EXPECT_NEAR(heard.rend() - last, SoundDevice::loopbackSamplesPerSecond / 2, 50);
}

TEST_F(Audio, LevelsAddUpInDecibels) {
    openLoop();
    struct Case {
        float master, music, volume, gain;
    };
    // Decibels of the group and the master are summed, then the volume multiplies: -20 and -20
    // give -40 dB, or 0.01, and half of that is 0.005. A group at -80 is fully silent even under a
    // master of +10, for the tolerance there is zero.
    for (const auto [master, music, volume, gain] : {Case{0, 0, 1, 1},
                                                     {0, -20, 1, 0.1F},
                                                     {-20, -20, 0.5F, 0.005F},
                                                     {-30, -30, 1, 0.001F},
                                                     {10, -6, 1, 1.585F},
                                                     {10, -80, 1, 0}}) {
        mixer().setDecibels("Master", master);
        mixer().setDecibels("BGM", music);
        // The hum belongs to BGM, so silencing the other group must not change what is measured.
        mixer().setDecibels("SE", -80);
        source->volume = volume;
        EXPECT_NEAR(level(), humPeak * gain, humPeak * gain * 0.03F) << master << " dB, " << music << " dB";
    }
    EXPECT_THROW(mixer().setDecibels("Music", 0), std::invalid_argument);
}

TEST_F(Audio, MutingDeafnessAndFadingSilenceASoundThatGoesOn) {
    openLoop();
    const auto ears = find("Ears")->get<AudioListener>();
    // Each silencer is undone before the next is tried. The fade lasts 0.01 seconds, less than one
    // frame, so it is over before level() starts to record.
    const std::function<void(bool)> silencers[] = {
        [&](bool isOn) { source->mute = isOn; },
        [&](bool isOn) { ears->setEnabled(!isOn); },
        [&](bool isOn) { tweenFade(source, isOn ? 0 : 1, 0.01F); },
    };
    for (const auto& silence : silencers) {
        silence(true);
        EXPECT_EQ(level(), 0);
        EXPECT_THAT(mixer().audible(), IsEmpty());
        EXPECT_TRUE(source->isPlaying());
        silence(false);
        EXPECT_NEAR(level(), humPeak, 0.02F);
    }
}

TEST_F(Audio, ALoopHasNoGapAndStopsWithItsObject) {
    openLoop();
    // Four seconds hold eight rounds of the hum, so the seam is crossed several times. A larger
    // step between neighbouring samples than the hum itself makes would be a gap or a click.
    const auto heard = record(240);
    constexpr float steepestStepOfTheHum = 0.04F;
    const auto isJump = [](float a, float b) { return std::abs(a - b) > steepestStepOfTheHum; };
    EXPECT_EQ(std::ranges::adjacent_find(heard, isJump), heard.end());
    EXPECT_NEAR(level(), humPeak, 0.02F);
    source->object().destroy();
    EXPECT_NEAR(level(), 0, 0.001F);
}

}  // namespace
}  // namespace engine
