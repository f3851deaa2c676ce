// The options' language, volumes and switches.

#include <algorithm>
#include <array>

#include "Engine/Audio/Mixer.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/UI/Menus/UIOption.h"
#include "Scripts/Utils/SoundLibrary.h"

namespace Kelvara::tolvane {
namespace {

// One slider drives two mixer channels, SE and UI, so both must get the same level.
void setEffectsLevel(float decibels) {
    engine::mixer().setDecibels(UIOption::mixer_se_key, decibels);
    engine::mixer().setDecibels(UIOption::mixer_UI_key, decibels);
}

/// Shows a volume in both layouts, and returns it as the slider's range allows it.
float showVolume(float decibels, engine::Slider& phone, engine::Slider& desktop) {
    // The phone slider goes first because its limited value is the one passed on: with a range of
    // -80 to 0, a volume of 5 reaches the desktop slider and the caller as 0.
    phone.setValue(decibels);
    desktop.setValue(phone.value());
    return phone.value();
}

}  // namespace

void UIOption::initLanguage() {
    std::vector<std::string> labels;
    for (const LanguageDataSet& entry : languages) labels.push_back(entry.label);
    language->setOptions(std::move(labels));

    const auto current = std::ranges::find(languages, Universe::language(), &LanguageDataSet::language);
    // A language that is not in the list selects the first entry, without changing the language in
    // force.
    language->setValue(current == languages.end() ? 0 : static_cast<int>(current - languages.begin()));
    // Attached after the value is set, so that filling the list does not store a language that
    // nobody chose.
    language->onValueChanged.listen(this, &UIOption::onChange_language);
}

void UIOption::onChange_language(int index) {
    // The index is checked because it goes straight into languages; anything outside the list is
    // ignored.
    if (index < 0 || index >= std::ssize(languages)) return;
    Universe::setLanguage(languages[static_cast<std::size_t>(index)].language);
    GateKeeper::saveLanguage(Universe::language());
}

void UIOption::initVolumes() {
    // The sliders take their values before the handlers are attached below, so loading does not
    // write the volumes back to the store.
    applyStoredVolumes();
    const auto bind = [this](void (UIOption::*handler)(float), const auto&... sliders) {
        (sliders->onValueChanged.listen(this, handler), ...);
    };
    bind(&UIOption::onChange_masterVolume, masterVolume, masterVolume_win);
    bind(&UIOption::onChange_bgmVolume, bgmVolume, bgmVolume_win);
    bind(&UIOption::onChange_movieVolume, movieVolume, movieVolume_win);
    bind(&UIOption::onChange_seVolume, seVolume, seVolume_win);
}

// Works from the store and the defaults alone, so it can be repeated, and startUp calls it before
// init has bound the sliders.
void UIOption::applyStoredVolumes() {
    const float master = GateKeeper::loadAudioMasterVolume(masterDefaultValue);
    const float music = GateKeeper::loadAudioBGMVolume(bgmDefaultValue);
    // The mixer gets what showVolume returns, not the raw stored number, so the sound agrees with
    // the phone slider.
    engine::mixer().setDecibels(mixer_master_key, showVolume(master, *masterVolume, *masterVolume_win));
    engine::mixer().setDecibels(mixer_bgm_key, showVolume(music, *bgmVolume, *bgmVolume_win));
    engine::mixer().setDecibels(mixer_movie_key, showVolume(getMovieVolume(), *movieVolume, *movieVolume_win));
    setEffectsLevel(showVolume(GateKeeper::loadAudioSEVolume(seDefaultValue), *seVolume, *seVolume_win));
}

// Reads the store at each call instead of a slider, so it holds before the controls are filled and
// follows each saved change.
float UIOption::getMovieVolume() const { return GateKeeper::loadAudioMovieVolume(movieDefaultValue); }

void UIOption::onChange_masterVolume(float decibels) {
    GateKeeper::saveAudioMasterVolume(decibels);
    // The slider's value is already in decibels and goes to the mixer without conversion.
    engine::mixer().setDecibels(mixer_master_key, decibels);
}

/// Muted music takes up the stored volume when it comes back.
void UIOption::onChange_bgmVolume(float decibels) {
    GateKeeper::saveAudioBGMVolume(decibels);
    if (!SoundLibrary::isBGMMuted) engine::mixer().setDecibels(mixer_bgm_key, decibels);
}

void UIOption::onChange_movieVolume(float decibels) {
    // getMovieVolume reads this stored value, so saving is what makes the new level known to its
    // callers.
    GateKeeper::saveAudioMovieVolume(decibels);
    engine::mixer().setDecibels(mixer_movie_key, decibels);
}

void UIOption::onChange_seVolume(float decibels) {
    GateKeeper::saveAudioSEVolume(decibels);
    // Goes through the helper so that the UI channel follows as well.
    setEffectsLevel(decibels);
}

/// Each slider that moves stores and applies its default through its handler: first the phone layout's, then the
/// desktop layout's, each within its own range.
void UIOption::onClick_resetVolume() {
    SoundLibrary::doPlay(SoundLibrary::btn_click);
    // The order must match that of the slider arrays below, because the index pairs them: 1 is the
    // music in all three.
    const std::array defaults{masterDefaultValue, bgmDefaultValue, movieDefaultValue, seDefaultValue};
    for (const auto& sliders : {std::array{masterVolume, bgmVolume, movieVolume, seVolume},
                                std::array{masterVolume_win, bgmVolume_win, movieVolume_win, seVolume_win}})
        for (std::size_t i = 0; i < defaults.size(); ++i) sliders[i]->setValue(defaults[i]);
}

void UIOption::initToggles() {
    // The stored switches go into Universe first, since the bindings below show what it holds.
    Universe::isVibrationEnable = GateKeeper::loadVibrationEnable();
    Universe::isToastDisable = GateKeeper::loadToastDisable();
    Universe::isOriginalRotation = GateKeeper::loadPlayerOriginalTurn();

    // Both twins are set silently and only then get their handler, so showing the stored state
    // does not save it again.
    const auto bind = [this](void (UIOption::*handler)(bool), bool isOn, const auto&... toggles) {
        (toggles->setOnSilently(isOn), ...);
        (toggles->onValueChanged.listen(this, handler), ...);
    };
    bind(&UIOption::onChange_vibrationEnable, Universe::isVibrationEnable, vibrationToggle, vibrationToggle_win);
    bind(&UIOption::onChange_toastDisable, Universe::isToastDisable, toastToggle, toastToggle_win);
    bind(&UIOption::onChange_turnToggle, Universe::isOriginalRotation, turnToggle, turnToggle_win);
}

// Each switch handler writes twice: the store keeps the choice for the next start, and Universe
// holds the one in force now. Leaving out either would make the two disagree.
void UIOption::onChange_vibrationEnable(bool isOn) {
    GateKeeper::saveVibrationEnable(isOn);
    Universe::isVibrationEnable = isOn;
}

void UIOption::onChange_toastDisable(bool isOn) {
    // The sense is negative throughout: a switch that is on means that toasts are disabled.
    GateKeeper::saveToastDisable(isOn);
    Universe::isToastDisable = isOn;
}

void UIOption::onChange_turnToggle(bool isOn) {
    // The stored value and the flag in Universe go by different names but are one setting, as
    // initToggles loads the one into the other.
    GateKeeper::savePlayerOriginalTurn(isOn);
    Universe::isOriginalRotation = isOn;
}

}  // namespace Kelvara::tolvane
