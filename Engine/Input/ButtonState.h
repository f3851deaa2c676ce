#pragma once

namespace engine {

/// The value at which any button, trigger or action counts as pressed.
inline constexpr float pressPoint = 0.5F;

/// A button as it is in this frame and was in the last.
struct ButtonState {
    float value = 0;
    bool wasDown = false;

    [[nodiscard]] bool isDown() const { return value >= pressPoint; }
    [[nodiscard]] bool wentDown() const { return isDown() && !wasDown; }
    [[nodiscard]] bool wentUp() const { return !isDown() && wasDown; }
    [[nodiscard]] bool changed() const { return isDown() != wasDown; }

    void beginFrame() { wasDown = isDown(); }

    /// Begins a frame in which the button has this value.
    void advance(float newValue) {
        beginFrame();
        value = newValue;
    }
};

}  // namespace engine
