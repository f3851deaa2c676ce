// The actions that give scripts a memory: saved variables, the stage's work variables, and time stamps.

#include "Scripts/Actions/GameAction.h"
#include "Scripts/Base/GateKeeper.h"
#include "Scripts/SceneControllers/Main/GameSystem.h"

namespace Kelvara::tolvane {
namespace {

using engine::BoolVar, engine::IntVar, engine::ScriptEvent, engine::StringVar;

// The division drops the remainder, so 61,999 milliseconds give 61. The result stays 64 bits wide,
// and callers that put it into an int narrow it with engine::saturate.
std::int64_t playSeconds() { return currentPlay().playTime / 1000; }

/// An action on a variable of one place.
class PlaceAction : public ImmediateAction<GameSystem, WhenAbsent::stall> {
protected:
    // A save and a load meet only when both the place and the name are the same, since the two
    // together make the key.
    std::string key(std::string_view name) const { return PlayDataSet::variableKey(placeID.value(), name); }

    StringVar placeID;

private:
    // Tolvane_Play_Load_TimeStamp_Compare has another base class and repeats this default, so that
    // a stamp and its comparison in the same script agree on the place. Change both together.
    void reset() override { placeID = defaultPlaceID(*this); }
};

/// Loads `intVal` from the key that has that variable's name.
class Tolvane_Play_Load_IntVariable final : public PlaceAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Load_IntVariable>& fields) {
        ENGINE_FIELDS(fields, isWork, placeID, initVal, intVal);
    }

private:
    void run() override {
        // The name of the script's variable is part of the key. Renaming that variable makes the
        // load look under a new key, and it then gets `initVal` instead of the value saved before.
        intVal.set(currentPlay().loadScriptVal(key(intVal.name()), initVal.value(), isWork.value()));
    }

    BoolVar isWork = false;
    IntVar initVal = 0, intVal;
};

// Takes the key from `valueID` instead of the variable's name, so variables with different names
// can share one saved value, and the ID can be chosen while the script runs.
class Tolvane_Play_Load_IntVariableWithValueID final : public PlaceAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Load_IntVariableWithValueID>& fields) {
        ENGINE_FIELDS(fields, isWork, placeID, valueID, initVal, intVal);
    }

private:
    void run() override {
        intVal.set(currentPlay().loadScriptVal(key(valueID.value()), initVal.value(), isWork.value()));
    }

    BoolVar isWork = false;
    StringVar valueID;
    IntVar initVal = 0, intVal;
};

// Strings offer no `isWork` choice: the call passes just the key and the fallback.
class Tolvane_Play_Load_StringVariable final : public PlaceAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Load_StringVariable>& fields) {
        ENGINE_FIELDS(fields, placeID, initVal, stringVal);
    }

private:
    void run() override { stringVal.set(currentPlay().loadScriptVal(key(stringVal.name()), initVal.value())); }

    StringVar initVal = "", stringVal;
};

/// Saves `intVal` under the key that has that variable's name.
class Tolvane_Play_Save_IntVariable final : public PlaceAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Save_IntVariable>& fields) {
        ENGINE_FIELDS(fields, isWork, placeID, intVal);
    }

private:
    // `isWork` has to be the same here as in the action that loads the value back, as does the
    // place.
    void run() override { currentPlay().saveScriptVal(key(intVal.name()), intVal.value(), isWork.value()); }

    BoolVar isWork = false;
    IntVar intVal;
};

// The counterpart of Tolvane_Play_Load_IntVariableWithValueID: the name of `intVal` plays no part,
// so the `valueID` of both must match.
class Tolvane_Play_Save_IntVariableWithValueID final : public PlaceAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Save_IntVariableWithValueID>& fields) {
        ENGINE_FIELDS(fields, isWork, placeID, valueID, intVal);
    }

private:
    void run() override { currentPlay().saveScriptVal(key(valueID.value()), intVal.value(), isWork.value()); }

    BoolVar isWork = false;
    StringVar valueID;
    IntVar intVal;
};

class Tolvane_Play_Save_StringVariable final : public PlaceAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Save_StringVariable>& fields) {
        ENGINE_FIELDS(fields, placeID, stringVal, finishEvent);
    }

private:
    void run() override {
        currentPlay().saveScriptVal(key(stringVal.name()), stringVal.value());
        // The value is stored before the event goes out, so whatever the event starts can already
        // load it.
        send(finishEvent);
    }

    StringVar stringVal;
    ScriptEvent finishEvent;
};

/// Saves the play time, in whole seconds.
class Tolvane_Play_Save_PlayTimeTimeStamp final : public PlaceAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Save_PlayTimeTimeStamp>& fields) {
        ENGINE_FIELDS(fields, placeID, timeStampID);
    }

private:
    // Script values are ints while the play time has 64 bits, so a time that is too large is held
    // at the int's limit instead of wrapping round to a negative stamp.
    void run() override { currentPlay().saveScriptVal(key(timeStampID.value()), engine::saturate(playSeconds())); }

    // The comparing action has the same default, so the two work as a pair when neither sets an
    // ID. Two stamps in one place need different IDs, or the later one overwrites the earlier.
    StringVar timeStampID = "timestamp";
};

/// Sends `lessThan` until `elapsedTime` seconds of play have passed since the stamp. A missing stamp counts as now.
class Tolvane_Play_Load_TimeStamp_Compare final : public CheckAction {
public:
    static void describe(engine::Fields<Tolvane_Play_Load_TimeStamp_Compare>& fields) {
        ENGINE_FIELDS(fields, placeID, timeStampID, elapsedTime, lessThan, greaterThan, everyFrame);
    }

private:
    void reset() override { placeID = defaultPlaceID(*this); }
    void check() override {
        // Without a hub neither event is sent in this check.
        if (!GameSystem::instance) return;
        const std::int64_t now = playSeconds();
        // The fallback is the present time, which makes the elapsed time 0. Nothing is stored
        // here, so a missing stamp still counts as now at the next check, and the time does not
        // begin to run until a stamp is saved.
        const int stamp = currentPlay().loadScriptVal(PlayDataSet::variableKey(placeID.value(), timeStampID.value()),
                                                      engine::saturate(now));
        // With a stamp of 100 and an `elapsedTime` of 60, a play time of 159 gives 59 and sends
        // `lessThan`; at 160 the difference is 60, which is no longer less, and `greaterThan` goes
        // out. Equality therefore counts as elapsed.
        send(now - stamp < elapsedTime.value() ? lessThan : greaterThan);
    }

    StringVar placeID, timeStampID = "timestamp";
    IntVar elapsedTime = 0;
    ScriptEvent lessThan, greaterThan;
};

// Hands the script the same whole seconds that a stamp is made of, so a script can do its own sums
// with loaded stamps. Nothing is saved.
class Tolvane_Play_Get_PlayTimeVariable final : public ImmediateAction<GameSystem, WhenAbsent::stall> {
public:
    static void describe(engine::Fields<Tolvane_Play_Get_PlayTimeVariable>& fields) { ENGINE_FIELDS(fields, intVal); }

private:
    void run() override { intVal.set(engine::saturate(playSeconds())); }

    IntVar intVal;
};

class Tolvane_Play_Save_ForceSave final : public engine::Action {
    void enter() override {
        // The result is not looked at: the action finishes after the attempt to write, even when
        // the disk refused it.
        GateKeeper::saveNow();
        finish();
    }
};

/// Sends the event of the largest value; of equals, the first. With no values it stalls.
class Tolvane_IntTop final : public engine::Action {
public:
    static void describe(engine::Fields<Tolvane_IntTop>& fields) { ENGINE_FIELDS(fields, intVariables); }

private:
    // Pairs a value with the event to send if that value wins. The order of the entries matters,
    // as it decides between equal values.
    struct Tolvane_IntTopIntAndEventSet {
        IntVar intVariable;
        ScriptEvent topEvent;
        ENGINE_RECORD(intVariable, topEvent)
    };

    void enter() override {
        // For an empty list max_element returns the end iterator, which must not be dereferenced.
        if (intVariables.empty()) return;
        // The values are read at this moment, through the projection. For 3, 7, 7 max_element
        // returns the first 7, so the second entry's event is sent.
        send(std::ranges::max_element(intVariables, {}, [](const auto& entry) {
                 return entry.intVariable.value();
             })->topEvent);
        finish();
    }

    std::vector<Tolvane_IntTopIntAndEventSet> intVariables;
};

ENGINE_ACTION(Tolvane_Play_Load_IntVariable);
ENGINE_ACTION(Tolvane_Play_Load_IntVariableWithValueID);
ENGINE_ACTION(Tolvane_Play_Load_StringVariable);
ENGINE_ACTION(Tolvane_Play_Save_IntVariable);
ENGINE_ACTION(Tolvane_Play_Save_IntVariableWithValueID);
ENGINE_ACTION(Tolvane_Play_Save_StringVariable);
ENGINE_ACTION(Tolvane_Play_Save_PlayTimeTimeStamp);
ENGINE_ACTION(Tolvane_Play_Load_TimeStamp_Compare);
ENGINE_ACTION(Tolvane_Play_Get_PlayTimeVariable);
ENGINE_ACTION(Tolvane_Play_Save_ForceSave);
ENGINE_ACTION(Tolvane_IntTop);

}  // namespace
}  // namespace Kelvara::tolvane
