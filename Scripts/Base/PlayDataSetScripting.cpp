/*
 * Stores the variables of the game's scripts and gives them back. Ordinary values are kept in the
 * play by key, while work integers live on the Stage or the GameSystem and so are not part of the
 * play. The scripts' global variables are instead copied as a whole, from the engine into the play
 * and back again.
 */
#include "Scripts/Base/PlayDataSet.h"

#include "Engine/Script/Variables.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"
#include "Scripts/SceneControllers/Main/Stage.h"

namespace Kelvara::tolvane {
namespace {

template <class Value>
PlayDataSet::ByName<Value> snapshotOfGlobals() {
    PlayDataSet::ByName<Value> snapshot;
    engine::globals().forEach<Value>([&](const std::string& name, const Value& value) { snapshot[name] = value; });
    return snapshot;
}

}  // namespace

// Place "home" and name "yome" give "home|yome", the form that yomeHomeSaveKey has.
std::string PlayDataSet::variableKey(std::string_view placeID, std::string_view name) {
    return fmt::format("{}|{}", placeID, name);
}

int PlayDataSet::loadScriptVal(const std::string& key, int initial, bool isWork) const {
    if (!isWork) return playMakerIntVariables.valueOr(key, initial);
    return Stage::instance ? Stage::instance->scriptWorkIntVariables.valueOr(key, initial) : initial;
}

// Without a stage a work value is dropped, and loading it then gives the caller's initial value.
void PlayDataSet::saveScriptVal(const std::string& key, int value, bool isWork) {
    if (!isWork)
        playMakerIntVariables[key] = value;
    else if (Stage::instance)
        Stage::instance->scriptWorkIntVariables[key] = value;
}

std::string PlayDataSet::loadScriptVal(const std::string& key, const std::string& initial) const {
    return playMakerStringVariables.valueOr(key, initial);
}

// Strings go into the play whatever the flag says, and loading them takes no flag.
void PlayDataSet::saveScriptVal(const std::string& key, std::string value, bool) {
    playMakerStringVariables[key] = std::move(value);
}

int PlayDataSet::loadScriptSystemWorkVal(const std::string& key, int initial) {
    return GameSystem::instance ? GameSystem::instance->scriptSystemWorkIntVariables.valueOr(key, initial) : initial;
}

void PlayDataSet::saveScriptSystemWorkVal(const std::string& key, int value) {
    GameSystem::instance->scriptSystemWorkIntVariables[key] = value;
}

void PlayDataSet::saveScriptAllGlobalVal() {
    // The snapshot replaces the whole map, so a name that is no longer a global does not linger in
    // the play.
    playMakerIntGlobalVariables = snapshotOfGlobals<int>();
    playMakerStringGlobalVariables = snapshotOfGlobals<std::string>();
}

void PlayDataSet::loadScriptAllGlobalVal() const {
    engine::globals().forEach<int>([this](const std::string& name, int& value) {
        // The reference writes straight into the engine's variable. A global this play never
        // stored returns to its recorded default, or it would keep the value of the play before.
        value = playMakerIntGlobalVariables.valueOr(name, Universe::getScriptGlobalDefaultValue(name));
    });
    engine::globals().forEach<std::string>([this](const std::string& name, std::string& value) {
        // Strings have no recorded default to return to, because Universe records integers only.
        value = playMakerStringGlobalVariables.valueOr(name, "");
    });
}

}  // namespace Kelvara::tolvane
