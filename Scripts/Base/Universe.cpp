/*
 * Sets up what has to be in force before a scene can rely on it: the language, the native
 * resolution and the starting values of the scripts' integers. This happens when the root wakes,
 * or earlier if something asks for the root or the language first. The state is static, so it can
 * be read without a root.
 */
#include "Scripts/Base/Universe.h"

#include "Engine/Render/Screen.h"
#include "Engine/Render/TextStyle.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Script/Variables.h"
#include "Scripts/Base/GateKeeper.h"

namespace Kelvara::tolvane {

ENGINE_COMPONENT(Universe);

bool Universe::initialized = false;
engine::SystemLanguage Universe::Language = engine::SystemLanguage::English;
bool Universe::isVibrationEnable = true;
bool Universe::isToastDisable = false;
bool Universe::isOriginalRotation = false;
std::optional<PlayDataSet> Universe::currentPlayData;
bool Universe::isNewGame = false;
engine::Resolution Universe::defaultNativeResolution;
std::optional<engine::OrderedMap<std::string, int>> Universe::_ScriptGrobalDefaultValues;

const engine::ProcessWide Universe::processWide(initialized, Language, isVibrationEnable, isToastDisable,
                                                isOriginalRotation, currentPlayData, isNewGame, defaultNativeResolution,
                                                _ScriptGrobalDefaultValues);

engine::Ref<Universe> Universe::instance() {
    if (!_instance) {
        // Comes before the search, so that the stored language is in force even in a scene that
        // has no root.
        takeUpSettings();
        if (const auto root = engine::scenes().find("Universe")) _instance = root->get<Universe>();
    }
    return _instance;
}

engine::SystemLanguage Universe::language() {
    // Called for its side effect: before a root is known, it loads the stored language into the
    // field read next.
    instance();
    return Language;
}

void Universe::setLanguage(engine::SystemLanguage language) {
    Language = language;
    engine::setTextLanguage(language);
}

int Universe::getScriptGlobalDefaultValue(std::string_view name) {
    return _ScriptGrobalDefaultValues ? _ScriptGrobalDefaultValues->valueOr(name, 0) : 0;
}

void Universe::onWake() {
    // The reference may already point to this very object, because instance() can find the root
    // before it wakes; only a different one makes this a duplicate.
    if (_instance && _instance != this) return object().destroy();
    scriptGrobalsDefaultValuesSave();
    takeUpSettings();
    _instance = this;
    object().keepAcrossLoads();
}

void Universe::onPause(bool isPaused) {
    if (isPaused) GateKeeper::saveNow();
}

void Universe::takeUpSettings() {
    // A width of 0 means not yet read. Later calls keep the first resolution, even if the screen
    // has changed since.
    if (defaultNativeResolution.width == 0) defaultNativeResolution = engine::Screen::resolution();
    setLanguage(GateKeeper::loadLanguage());
}

void Universe::scriptGrobalsDefaultValuesSave() {
    // Recorded only once: by a later wake, a loaded play may have overwritten the globals, and its
    // values would pass for defaults.
    if (_ScriptGrobalDefaultValues) return;
    auto& recorded = _ScriptGrobalDefaultValues.emplace();
    engine::globals().forEach<int>([&](const std::string& name, int value) { recorded[name] = value; });
}

}  // namespace Kelvara::tolvane
