/*
 * Keeps the player's settings in the preference store, each under its own key and apart from the
 * sealed save document, so replacing a save leaves them alone. Numbers and switches are stored
 * directly, the language by its name and the resolution as a small JSON text. The loaders for
 * those two check what they read and fall back when it is unusable, and loading the language may
 * also write it back.
 */
#include "Scripts/Base/GateKeeper.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Render/Screen.h"
#include "Scripts/Utils/CommonHelper.h"

namespace Kelvara::tolvane {
namespace {

using engine::preferences;

// These keys are part of the stored format. Renaming one makes the value already stored under the
// old name invisible to its loader.
constexpr std::string_view languageKey = "Kelvara_TOLVANE_common_language";
constexpr std::string_view resolutionKey = "Kelvara_TOLVANE_common_resolution";
constexpr std::string_view masterKey = "Kelvara_TOLVANE_common_audio_master";
constexpr std::string_view musicKey = "Kelvara_TOLVANE_common_audio_BGM";
constexpr std::string_view movieKey = "Kelvara_TOLVANE_common_audio_movie";
constexpr std::string_view effectsKey = "Kelvara_TOLVANE_common_audio_SE";
constexpr std::string_view turnKey = "Kelvara_TOLVANE_common_playerOriginalTurn";
constexpr std::string_view toastKey = "Kelvara_TOLVANE_common_toastDisable";
constexpr std::string_view vibrationKey = "Kelvara_TOLVANE_common_vibrationEnable";

// Adds the field list that the JSON codec needs to the engine's own type. Only the base part
// leaves `storedResolution`.
struct StoredResolution : engine::Resolution {
    ENGINE_RECORD(width, height, refreshRate)
};

std::optional<engine::Resolution> storedResolution() {
    const std::string text = preferences().getString(resolutionKey);
    if (text.empty()) return std::nullopt;
    try {
        const auto stored = engine::fromJson<StoredResolution>(engine::Json::parse(text));
        // A zero or negative size is treated like a missing one and falls through to the empty
        // result.
        if (stored.width > 0 && stored.height > 0) return stored;
    } catch (const engine::JsonError& error) {
        // Damaged text costs only this setting: the callers go on as if nothing were stored.
        engine::logWarning("The stored resolution cannot be read: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace

void GateKeeper::saveLanguage(engine::SystemLanguage language) {
    preferences().setString(languageKey, std::string(engine::nameOf(language)));
}

engine::SystemLanguage GateKeeper::loadLanguage() {
    const std::string name = preferences().getString(languageKey);
    const auto stored = engine::enumNamed<engine::SystemLanguage>(name);
    // The system's language is consulted only while nothing is stored. A stored name that matches
    // no language becomes Unknown, and `supportLanguage` decides what to use for it.
    const auto language = name.empty()
                              ? CommonHelper::autoLanguageSelect()
                              : CommonHelper::supportLanguage(stored.value_or(engine::SystemLanguage::Unknown));
    // An empty optional differs from every language, so a first start stores its automatic choice,
    // and later starts read that instead of detecting again. A replaced language is likewise
    // written back.
    if (language != stored) saveLanguage(language);
    return language;
}

bool GateKeeper::loadScreenResolution(engine::Resolution& resolution) {
    const auto stored = storedResolution();
    // The output is filled either way. The return value alone tells a stored size from the
    // screen's present one.
    resolution = stored.value_or(engine::Screen::resolution());
    return stored.has_value();
}

void GateKeeper::setSavedScreenResolutionOrDefault() {
    const auto stored = storedResolution();
    // With no usable size stored, the display mode is left untouched as well.
    if (!stored) return;
    engine::Screen::setFullScreen(true);
    engine::Screen::setResolution(*stored);
}

void GateKeeper::saveAudioMasterVolume(float decibels) { preferences().setFloat(masterKey, decibels); }
float GateKeeper::loadAudioMasterVolume(float fallback) { return preferences().getFloat(masterKey, fallback); }

void GateKeeper::saveAudioBGMVolume(float decibels) { preferences().setFloat(musicKey, decibels); }
float GateKeeper::loadAudioBGMVolume(float fallback) { return preferences().getFloat(musicKey, fallback); }

void GateKeeper::saveAudioMovieVolume(float decibels) { preferences().setFloat(movieKey, decibels); }
float GateKeeper::loadAudioMovieVolume(float fallback) { return preferences().getFloat(movieKey, fallback); }

void GateKeeper::saveAudioSEVolume(float decibels) { preferences().setFloat(effectsKey, decibels); }
float GateKeeper::loadAudioSEVolume(float fallback) { return preferences().getFloat(effectsKey, fallback); }

void GateKeeper::savePlayerOriginalTurn(bool isOn) { preferences().setInt(turnKey, isOn ? 1 : 0); }
bool GateKeeper::loadPlayerOriginalTurn() { return preferences().getInt(turnKey) != 0; }

void GateKeeper::saveToastDisable(bool isDisabled) { preferences().setInt(toastKey, isDisabled ? 1 : 0); }
bool GateKeeper::loadToastDisable() { return preferences().getInt(toastKey) != 0; }

void GateKeeper::saveVibrationEnable(bool isOn) { preferences().setInt(vibrationKey, isOn ? 1 : 0); }
// Here the default is 1, so vibration is on until it is switched off. Only exactly 1 counts as on,
// while the two switches above accept any number but 0.
bool GateKeeper::loadVibrationEnable() { return preferences().getInt(vibrationKey, 1) == 1; }

}  // namespace Kelvara::tolvane
