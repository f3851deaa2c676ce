#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Platform/Resolution.h"

namespace engine {

class Window;

/// What the game is shown on. Screen positions are pixels from the lower left corner. Without a window it is a display
/// of 1920 by 1080 that does as it is told.
class Screen {
public:
    /// The size that pictures and interface are designed for, in canvas units.
    static constexpr Vec2 referenceSize{1920, 1080};

    static Vec2 size();
    static int width() { return resolution().width; }
    static int height() { return resolution().height; }
    /// The largest area of the reference shape that fits in the middle of the screen. The world shows only there.
    static Rect frame();

    static Resolution resolution();
    /// What the display offers, smallest first.
    static std::vector<Resolution> resolutions();
    /// Switches the display's mode or, when the game is not full screen, resizes the window.
    static void setResolution(Resolution resolution);

    static void setFullScreen(bool isOn);

    /// Frames a second, whatever the display's refresh rate; 60 at first.
    static int frameRate();
    static void setFrameRate(int framesPerSecond);

    /// Whether the display may dim and sleep as the system decides. It may at first.
    static bool isSleepAllowed();
    static void allowSleep(bool isAllowed);

    /// From now on the screen is this window, which must outlive the application. One that is kept windowed ignores
    /// `setFullScreen`.
    static void attach(Window& window, bool isKeptWindowed);
    /// Takes note of the attached window's size, which the player may have changed.
    static void followWindow();
};

}  // namespace engine
