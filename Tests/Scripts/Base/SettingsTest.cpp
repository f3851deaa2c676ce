/*
 * Checks how settings are read from the preferences: their keys, their defaults and what becomes
 * of values that cannot be used. Tests write raw entries through keyOf() and read them through
 * GateKeeper, so a changed key fails as surely as a changed reading. Relaunching separates what is
 * stored from what lives only in memory.
 */
#include "Engine/Platform/Host.h"
#include "Engine/Render/Screen.h"
#include "Scripts/Base/Universe.h"
#include "Tests/Support/ServicesTest.h"

namespace Kelvara::tolvane {
namespace {

using engine::preferences;
using enum engine::SystemLanguage;
using Settings = ServicesTest;

// Stands in for the device, so that a test can choose the language it reports.
struct Phone : engine::Host {
    engine::SystemLanguage language() const override { return spoken; }
    engine::SystemLanguage spoken = English;
};

std::string keyOf(const std::string& setting) { return "Kelvara_TOLVANE_common_" + setting; }

TEST_F(Settings, TheLanguageIsOneThatSurvivesARestartAndIsStoredBack) {
    auto& phone = engine::provide<engine::Host, Phone>();
    // A stored name that cannot be used gives English and not the language of the device: French
    // stored on a Japanese device ends as English. A usable one wins over the device.
    const std::tuple<const char*, engine::SystemLanguage, const char*> cases[]{
        {"", German, "English"},
        {"", French, "English"},
        {"", ChineseTraditional, "ChineseTraditional"},
        {"Japanese", English, "Japanese"},
        {"French", Japanese, "English"},
        {"Frog", Japanese, "English"}};
    for (const auto& [stored, device, expected] : cases) {
        preferences().setString(keyOf("language"), stored);
        phone.spoken = device;
        EXPECT_EQ(engine::nameOf(GateKeeper::loadLanguage()), expected) << stored;
        // The language settled on replaces the stored text, so the next start reads a usable name.
        EXPECT_EQ(preferences().getString(keyOf("language")), expected);
    }
}

TEST_F(Settings, FrenchHoldsAcrossScenesUntilTheApplicationEnds) {
    const char* scene = R"([{"name": "Universe", "Universe": {}}])";
    open(scene);
    const auto root = Universe::instance();
    Universe::setLanguage(French);
    GateKeeper::saveLanguage(French);
    // The scene brings a second Universe. The first has to stay the instance and the newcomer has
    // to go, which is why the scene is left without top objects.
    open(scene);
    EXPECT_TRUE(root && Universe::instance() == root && Universe::initialized);
    EXPECT_TRUE(engine::scenes().main().topObjects().empty());
    EXPECT_EQ(Universe::language(), French);

    // French was saved as well, but it is not among the languages that survive a restart, so
    // English comes back.
    relaunch();
    EXPECT_FALSE(Universe::initialized);
    EXPECT_EQ(Universe::language(), English);
}

TEST_F(Settings, EachHasItsOwnKeyAndDefault) {
    const auto switches = [] {
        return std::tuple(GateKeeper::loadPlayerOriginalTurn(), GateKeeper::loadToastDisable(),
                          GateKeeper::loadVibrationEnable());
    };
    EXPECT_EQ(switches(), std::tuple(false, false, true));
    EXPECT_EQ(GateKeeper::loadAudioSEVolume(-10), -10);
    // Asking with a fallback of -10 returns it without storing it.
    EXPECT_FALSE(preferences().has(keyOf("audio_SE")));

    // Four different volumes, so that two settings sharing a key would show up when read back.
    GateKeeper::saveAudioMasterVolume(-1);
    GateKeeper::saveAudioBGMVolume(-2);
    GateKeeper::saveAudioMovieVolume(-3);
    GateKeeper::saveAudioSEVolume(-4);
    // The value 2 is neither of the usual two: the first two switches read it as on, while
    // vibration reads it as off.
    for (const char* setting : {"playerOriginalTurn", "toastDisable", "vibrationEnable"})
        preferences().setInt(keyOf(setting), 2);
    relaunch();
    EXPECT_EQ(switches(), std::tuple(true, true, false));
    EXPECT_EQ(std::tuple(GateKeeper::loadAudioMasterVolume(0), GateKeeper::loadAudioBGMVolume(0),
                         GateKeeper::loadAudioMovieVolume(0), GateKeeper::loadAudioSEVolume(0)),
              std::tuple(-1, -2, -3, -4));
    for (const char* setting : {"audio_master", "audio_BGM", "audio_movie", "audio_SE"})
        EXPECT_TRUE(preferences().has(keyOf(setting))) << setting;
}

TEST_F(Settings, OnlyASoundStoredResolutionIsApplied) {
    for (const auto& [stored, width] : {std::pair{"", 1920},
                                        {"{", 1920},
                                        {R"({"width":-1,"height":1})", 1920},
                                        {R"({"width":800,"height":600,"refreshRate":60})", 800}}) {
        preferences().setString(keyOf("resolution"), stored);
        engine::Resolution resolution;
        // Only the last row is accepted. For the others the call returns false but still fills in
        // the default, which is why the width is 1920.
        EXPECT_EQ(GateKeeper::loadScreenResolution(resolution), width == 800);
        GateKeeper::setSavedScreenResolutionOrDefault();
        EXPECT_EQ(std::pair(resolution.width, engine::Screen::width()), std::pair(width, width)) << stored;
    }
}

}  // namespace
}  // namespace Kelvara::tolvane
