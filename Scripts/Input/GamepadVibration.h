#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Codec.h"
#include "Engine/Core/Task.h"

namespace Kelvara::tolvane {

/// One step of a pattern: wait `delay` seconds, run the motors for `time` seconds, stop them.
struct GamepadVibrationDataSet {
    float delay = 0;
    float powerL = 0;  ///< The low-frequency motor, 0 to 1.
    float powerR = 0;  ///< The high-frequency motor, 0 to 1.
    float time = 0;

    ENGINE_RECORD(delay, powerL, powerR, time)
};

/// A named pattern.
struct GamepadVibrationTable {
    std::string name;
    std::vector<GamepadVibrationDataSet> table;

    ENGINE_RECORD(name, table)
};

/// The handle of one playback.
struct GamepadVibrationProcDataSet {
    bool isCancel = false;
};

/// Plays rumble patterns on the gamepad, one at a time. Game code goes through `InputController::gamepadVibration`.
class GamepadVibration {
public:
    using Handle = std::shared_ptr<GamepadVibrationProcDataSet>;

    /// The one that `init` was last called on, while it exists.
    static inline GamepadVibration* instance = nullptr;

    GamepadVibration() = default;
    GamepadVibration(const GamepadVibration&) = delete;
    GamepadVibration& operator=(const GamepadVibration&) = delete;
    ~GamepadVibration();

    void init();

    /// Cancels the running pattern and plays this one, its motor speeds multiplied by `amp`. With vibration switched
    /// off, an unknown name or no gamepad nothing happens, except that `blank` needs no gamepad. While the gamepad is
    /// not the device in use, the running pattern stops and nothing plays.
    static engine::Task<> doVibration(engine::Ref<engine::Owner> owner, std::string name, float amp, bool isLoop);
    static engine::Task<> vibrationLoop(engine::Ref<engine::Owner> owner, std::string name, float amp, bool isLoop,
                                        Handle myProc);
    void cacelAllProc();

    std::vector<GamepadVibrationTable> settings;  ///< Of two with the same name, the first counts.

    ENGINE_RECORD(settings)

private:
    std::map<std::string, std::vector<GamepadVibrationDataSet>> settingsDic;
    std::vector<Handle> _procs;
};

}  // namespace Kelvara::tolvane
