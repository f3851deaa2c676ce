#pragma once

#include <array>
#include <cstdint>

#include "Engine/Platform/Devices.h"

union SDL_Event;

namespace engine {

/// The gamepad side of `DevicePump`: opens gamepads as they are plugged in and follows the one in the player's hands.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Passes a gamepad's event on to `devices`, and ignores any other.
    void translate(const SDL_Event& event, Devices& devices);

    /// Keeps the motors at these speeds. Call it every frame: they stop by themselves if the game hangs.
    void drive(Rumble rumble);

private:
    static constexpr std::int32_t none = -1;

    void add(int deviceIndex, Devices& devices);
    void remove(std::int32_t id, Devices& devices);
    void use(std::int32_t id, Devices& devices);
    void moveAxis(int axis, float value, Devices& devices);

    std::vector<std::int32_t> opened;
    std::int32_t current = none;
    std::array<Vec2, static_cast<std::size_t>(GamepadStick::Count)> sticks{};
    Rumble driven;
};

}  // namespace engine
