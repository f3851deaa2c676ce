/*
 * Plays named rumble patterns as coroutines that step through motor speeds and waits. init has to
 * run first, since it sets the instance and builds the lookup by name. A new request cancels the
 * earlier playbacks through their shared handles, and each playback checks its own handle after
 * its waits.
 */
#include "Scripts/Input/GamepadVibration.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Scripts/Base/Universe.h"
#include "Scripts/Input/InputHelper.h"
#include "Scripts/Input/Rumbles.h"

namespace Kelvara::tolvane {
namespace {

float toWholeMilliseconds(float seconds) {
    constexpr float millisecondsPerSecond = 1000;
    // Rounds to the nearest millisecond: 0.1234 seconds become 123 milliseconds and so 0.123.
    return std::nearbyint(seconds * millisecondsPerSecond) / millisecondsPerSecond;
}

}  // namespace

GamepadVibration::~GamepadVibration() {
    if (instance == this) instance = nullptr;
}

void GamepadVibration::init() {
    instance = this;
    settingsDic.clear();
    // try_emplace leaves an existing entry alone, which is why the first of two patterns with the
    // same name counts.
    for (const GamepadVibrationTable& pattern : settings) settingsDic.try_emplace(pattern.name, pattern.table);
}

engine::Task<> GamepadVibration::doVibration(engine::Ref<engine::Owner> owner, std::string name, float amp,
                                             bool isLoop) {
    if (!Universe::isVibrationEnable || instance == nullptr || !instance->settingsDic.contains(name)) return {};
    // The blank pattern passes without a gamepad, so it can still cancel a playback that was
    // running when the gamepad went away.
    if (!engine::input().hasGamepad() && name != rumbles::blank) return {};

    instance->cacelAllProc();
    const Handle myProc = instance->_procs.emplace_back(std::make_shared<GamepadVibrationProcDataSet>());
    if (InputHelper::isUseGamepad) return vibrationLoop(std::move(owner), std::move(name), amp, isLoop, myProc);
    engine::input().stopMotors();
    return {};
}

engine::Task<> GamepadVibration::vibrationLoop(engine::Ref<engine::Owner> /*owner*/, std::string name, float amp,
                                               bool isLoop, Handle myProc) {
    // A copy, because init may clear the table while this playback is waiting.
    const std::vector<GamepadVibrationDataSet> steps = instance->settingsDic.at(name);
    engine::input().stopMotors();
    do {
        const std::int64_t firstFrame = engine::Time::frameCount();
        for (const GamepadVibrationDataSet& step : steps) {
            if (step.delay > 0) co_await engine::delay(toWholeMilliseconds(step.delay));
            // Leaves without stopping the motors: whoever cancelled may already have started
            // another pattern on them.
            if (myProc->isCancel) co_return;
            // Asked again at each step, as the gamepad may have been unplugged during a wait.
            if (engine::input().hasGamepad()) engine::input().setMotorSpeeds(step.powerL * amp, step.powerR * amp);
            if (step.time > 0) co_await engine::delay(toWholeMilliseconds(step.time));
            if (myProc->isCancel) co_return;
            engine::input().stopMotors();
        }
        // A looping pattern without any waits would otherwise repeat forever within one frame and
        // hang the game.
        if (isLoop && engine::Time::frameCount() == firstFrame) co_await engine::nextFrame();
    } while (isLoop && !myProc->isCancel);
}

void GamepadVibration::cacelAllProc() {
    // Playbacks share ownership of their handles, so they still find the flag after the list is
    // cleared.
    for (const Handle& proc : _procs) proc->isCancel = true;
    _procs.clear();
}

}  // namespace Kelvara::tolvane
